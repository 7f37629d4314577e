#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

# Runs the README's command-line examples as written, line by line, in a folder holding the files
# they name, so that an example that breaks fails the tests; then checks that they did what the
# README says: the letter comes back, and each solver names the key the files were made with.
#   readme_examples.sh SOURCE_DIR VANTREL_CLI
set -euo pipefail
source_dir=$1
cli=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$cli" "$work/bin/vantrel-cli"
export PATH="$work/bin:$PATH"
unset VANTREL_KEYWORD

cd "$work"
printf 'Rain42 is the key\n' > key.txt
printf 'Dear Ann, the boat leaves the harbour at six tomorrow morning.\nBring warm clothes.\n' \
  > letter.txt
printf 'Part one of the plan.\n' > part1.txt
printf 'Part two of the plan.\n' > part2.txt
# A cipher text for solve-keyword, made with keyword letters the search has to find.
vantrel-cli encipher -k MOUNTAINS > cipher.txt <<'TEXT'
The lighthouse keeper climbed the narrow stairs every evening before sunset, trimmed the wick,
polished the great lens and watched the fishing boats come home across the grey water while the
gulls circled above the harbour.
TEXT

mapfile -t lines < <(awk -v title="## The command line" \
  -f "$source_dir/tests/support/readme_section_commands.awk" "$source_dir/README.md")
((${#lines[@]})) || { echo "README: no examples under \"## The command line\""; exit 1; }
for n in "${!lines[@]}"; do
  echo "+ ${lines[n]}"
  status=0
  bash -c "${lines[n]}" > "out$n.txt" 2> "err$n.txt" < /dev/null || status=$?
  cat "out$n.txt" "err$n.txt" | head -n 12
  ((status == 0)) || { echo "  failed with status $status"; exit 1; }
done

fail() { echo "FAIL: $*"; exit 1; }
# The decipher example gives the letter back (its output is the second line's).
for n in "${!lines[@]}"; do
  case ${lines[n]} in
    *rc4-decipher*) cmp -s "out$n.txt" letter.txt || fail "rc4-decipher did not give letter.txt back" ;;
    *solve-keyword*) grep -q '^ 1  MOUNTA ' "out$n.txt" || fail "solve-keyword did not put MOUNTA first" ;;
    *solve-rc4*) grep -q '^ 1  Rain4 ' "out$n.txt" || fail "solve-rc4 did not put Rain4 first" ;;
  esac
done
echo "all ${#lines[@]} README examples ran"
