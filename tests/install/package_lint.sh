#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

# Builds the Debian package as a user would (cpack on the build) and lets lintian judge it at its
# most pedantic. Every tag fails the test, down to the informational and pedantic ones: none is
# left today, so a new one is fixed or, where it cannot be, explained beside an override.
#   package_lint.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
debs=("$out"/vantrel_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "no single package in $out"; exit 1; }
echo "lintian on ${debs[0]##*/}:"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${debs[0]}"
