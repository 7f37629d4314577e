#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test; then the same tests under the sanitizers
# and every fuzz target for 20 seconds. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
build="${VANTREL_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
# The window's tests run on Wayland too, each in a headless weston of its own. ctest only lists
# them as skipped where weston cannot start, so say why here first.
"$root/scripts/weston-session.sh" true || echo "The Wayland tests will be skipped on this machine."
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
# The core and the command line build where Qt, giflib and Google Benchmark are missing.
core_only="${VANTREL_CORE_ONLY_BUILD_DIR:-$root/build-core-only}"
cmake -S "$root" --preset core-only -B "$core_only" -DVANTREL_WERROR=ON >/dev/null
cmake --build "$core_only" --parallel "$(nproc)" >/dev/null
ctest --test-dir "$core_only" --output-on-failure --parallel "$(nproc)"
"$root/scripts/sanitize.sh"
"$root/scripts/fuzz.sh" 20
