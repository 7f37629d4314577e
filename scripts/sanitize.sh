#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole test suite there. Exits non-zero on any failure or sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VANTREL_ASAN_BUILD_DIR:-$root/build-asan}"
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON

cmake -S "$root" --preset asan -B "$build" -DVANTREL_WERROR="$werror" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# Leak checking stays on: no leak of Qt's or of a system library has needed suppressing so far.
# No strict_string_checks: it flags libxkbcommon's strndup of X atom names, which is not ours.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
