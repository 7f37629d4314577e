#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
#
# Runs markdown_links.sh on the planted tree beside it, whose every line marked "FAILS," is a fault
# the check must report, and every other line a reference it must accept.
#
#   planted_links.sh CHECK PLANTED
set -euo pipefail
check=${1:?usage: planted_links.sh CHECK PLANTED}
planted=${2:?usage: planted_links.sh CHECK PLANTED}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$planted/." "$work/tree"
# A build folder, as a configure leaves one: nothing in it is asked to exist.
mkdir "$work/tree/out"
: >"$work/tree/out/CMakeCache.txt"

status=0
bash "$check" "$work/tree" >"$work/report" || status=$?
cat "$work/report"
((status == 1)) || { echo "FAIL  the check exited $status, not 1"; exit 1; }

(cd "$work/tree" && grep -n 'FAILS,' README.md docs/*.md | cut -d: -f1,2) | sort >"$work/expected"
grep -oE '^[^: ]+:[0-9]+' "$work/report" | sort >"$work/reported"
if ! diff -u --label planted "$work/expected" --label reported "$work/reported"; then
  echo "FAIL  the check reported other lines than the planted faults"
  exit 1
fi
echo "the check reported the $(wc -l <"$work/expected") planted faults and nothing else"
