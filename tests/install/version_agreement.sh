#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

# One version, one date: the version is the project's (CMake's project()), the date the top entry
# of CHANGELOG.md, and everything a user or a packager reads names the same pair.
#   version_agreement.sh VERSION SOURCE_DIR BUILD_DIR WINDOW CLI CPACK
set -euo pipefail
version=$1 source=$2 build=$3 window=$4 cli=$5 cpack=$6
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# Compares one place with what it should say.
check() {
  local what=$1 found=$2 wanted=$3
  if [[ "$found" == "$wanted" ]]; then
    echo "ok    $what: $found"
  else
    echo "FAIL  $what: \"$found\", wanted \"$wanted\""
    failures=$((failures + 1))
  fi
}

top=$(grep -m 1 '^## ' "$source/CHANGELOG.md")
[[ "$top" =~ ^'## '([^ ]+)' - '([0-9]{4}-[0-9]{2}-[0-9]{2})$ ]] ||
  { echo "FAIL  CHANGELOG.md: top entry \"$top\" is not \"## VERSION - YYYY-MM-DD\""; exit 1; }
date=${BASH_REMATCH[2]}
check "CHANGELOG.md, top entry's version" "${BASH_REMATCH[1]}" "$version"

# The last word of the first line, as GNU tools print it ("name (package) version").
check "vantrel --version" "$("$window" --version | head -n 1 | awk '{print $NF}')" "$version"
check "vantrel-cli --version" "$("$cli" --version | head -n 1 | awk '{print $NF}')" "$version"

# .TH title section date source manual: the date and "Vantrel VERSION".
th_form='^\.TH [^ ]+ [0-9] "([^"]*)" "([^"]*)"'
for page in app/vantrel.1 cli/vantrel-cli.1; do
  th=$(grep -m 1 '^\.TH ' "$source/$page")
  [[ "$th" =~ $th_form ]] ||
    { echo "FAIL  $page: .TH line \"$th\" has no quoted date and source"; failures=$((failures + 1)); continue; }
  check "$page .TH date" "${BASH_REMATCH[1]}" "$date"
  check "$page .TH source" "${BASH_REMATCH[2]}" "Vantrel $version"
done

metainfo=$(ls "$build"/packaging/*.metainfo.xml)
release=$(grep -m 1 -o '<release [^>]*>' "$metainfo")
check "metainfo <release> version" "$(sed -n 's/.*version="\([^"]*\)".*/\1/p' <<<"$release")" "$version"
check "metainfo <release> date" "$(sed -n 's/.*date="\([^"]*\)".*/\1/p' <<<"$release")" "$date"

"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/vantrel_*.deb)
check "package Version" "$(dpkg-deb --field "$deb" Version)" "$version"
dpkg-deb -x "$deb" "$out/root"
stanza=$(zcat "$out/root/usr/share/doc/vantrel/changelog.gz" | head -n 1)
check "package changelog, top stanza" "$stanza" "vantrel ($version) unstable; urgency=medium"
signed=$(zcat "$out/root/usr/share/doc/vantrel/changelog.gz" | grep -m 1 '^ -- ')
check "package changelog, top stanza's date" "$(date -u -d "${signed##*>  }" +%F)" "$date"

((failures == 0))
