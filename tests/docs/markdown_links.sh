#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
#
# Checks what the README and the pages under docs/ point at in the source tree:
# - every relative Markdown link and image, [text](target) or [name]: target, names a file or
#   folder that exists, and its #anchor, where it has one, a heading of the Markdown file named;
# - every path in a code span whose first folder is one of the tree's own (`ciphers/rc4/`,
#   `app/commands.cpp`) exists, so that the prose follows the code when files move.
# Code blocks are skipped, and so are web links, paths with spaces or wildcards, and paths into a
# build folder (one holding CMakeCache.txt), which exist only once built.
#
#   markdown_links.sh ROOT
# Prints one line per fault, FILE:LINE: what is wrong, and exits 1 if there is any.
set -euo pipefail
root=$(cd "${1:?usage: markdown_links.sh ROOT}" && pwd)
cd "$root"

shopt -s nullglob
pages=(README.md docs/*.md)
[[ -f README.md ]] || { echo "README.md: missing in $root"; exit 1; }

# Line number, a tab, and then "link TARGET" or "path PATH", for each one outside code blocks.
references() {
  awk '
    /^[[:space:]]*(```|~~~)/ { fenced = !fenced; next }
    fenced { next }
    {
      line = $0
      # The paths of code spans first, then the spans go, so that no link is read inside one.
      rest = line
      while (match(rest, /`[^`]+`/)) {
        span = substr(rest, RSTART + 1, RLENGTH - 2)
        if (span ~ /^[A-Za-z0-9_.+-]+(\/[A-Za-z0-9_.+-]+)*\/?$/ && span ~ /\//)
          printf "%d\tpath %s\n", NR, span
        rest = substr(rest, RSTART + RLENGTH)
      }
      gsub(/`[^`]+`/, "", line)
      if (match(line, /^ ? ? ?\[[^]]+\]:[[:space:]]+[^[:space:]]+/)) {
        target = substr(line, RSTART, RLENGTH)
        sub(/^ ? ? ?\[[^]]+\]:[[:space:]]+/, "", target)
        gsub(/^<|>$/, "", target)
        printf "%d\tlink %s\n", NR, target
        next
      }
      while (match(line, /\]\([^)[:space:]]*/)) {
        printf "%d\tlink %s\n", NR, substr(line, RSTART + 2, RLENGTH - 2)
        line = substr(line, RSTART + RLENGTH)
      }
    }
  ' "$1"
}

# The anchors of a Markdown file's headings, one a line, as the forges make them: lower case, no
# punctuation but - and _, blanks as -, and -1, -2 ... after a repeated one.
anchors() {
  awk '
    /^[[:space:]]*(```|~~~)/ { fenced = !fenced; next }
    fenced || !/^#+[[:space:]]/ { next }
    {
      text = $0
      sub(/^#+[[:space:]]+/, "", text)
      sub(/[[:space:]]+#+[[:space:]]*$/, "", text)
      gsub(/\[|\]\([^)]*\)/, "", text)  # a link in a heading counts by its text
      text = tolower(text)
      gsub(/[^a-z0-9 _-]/, "", text)
      gsub(/ /, "-", text)
      slug = text
      if (seen[text]++) slug = text "-" (seen[text] - 1)
      print slug
    }
  ' "$1"
}

in_build_folder() {
  local dir=$1
  while [[ "$dir" != "$root" && "$dir" == "$root"/* ]]; do
    [[ -f "$dir/CMakeCache.txt" ]] && return 0
    dir=$(dirname "$dir")
  done
  return 1
}

faults=0
checked=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

for page in "${pages[@]}"; do
  base=$(dirname "$page")
  while IFS=$'\t' read -r line reference; do
    kind=${reference%% *}
    target=${reference#* }
    if [[ "$kind" == path ]]; then
      first=${target%%/*}
      [[ -d "$first" ]] || continue
      in_build_folder "$root/$first" && continue
      checked=$((checked + 1))
      [[ -e "$target" ]] || fault "$page:$line: no such path in the tree: $target"
      continue
    fi
    [[ "$target" =~ ^[A-Za-z][A-Za-z0-9+.-]*: ]] && continue  # https:, mailto: and the like
    checked=$((checked + 1))
    file=${target%%#*}
    anchor=
    [[ "$target" == *"#"* ]] && anchor=${target#*#}
    if [[ -z "$file" ]]; then
      file=$page
    elif [[ "$file" == /* ]]; then
      file=${file#/}
    else
      file="$base/$file"
    fi
    if [[ ! -e "$file" ]]; then
      fault "$page:$line: no such file: $target"
    elif [[ -n "$anchor" ]]; then
      if [[ "$file" != *.md ]]; then
        fault "$page:$line: an anchor into a file that is not Markdown: $target"
      elif ! anchors "$file" | grep -qxF -- "$anchor"; then
        fault "$page:$line: no heading for the anchor: $target"
      fi
    fi
  done < <(references "$page")
done

if ((faults)); then
  echo "$faults of $checked references in ${#pages[@]} pages are broken"
  exit 1
fi
echo "all $checked references in ${#pages[@]} pages resolve"
