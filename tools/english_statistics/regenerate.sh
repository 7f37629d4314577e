#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
#
# Rebuilds the English statistics table, the word list and the word pairs from their corpus, four
# texts that Debian ships:
# - the King James Version of the Bible (public domain), as bible-kjv-text holds it and the bible
#   program of bible-kjv prints it, one verse a line with the reference cut off;
# - the glosses and examples of WordNet 3.0 (wordnet-base, under the WordNet 3.0 licence, which
#   lets it be copied and modified for any purpose with its notice), one synset a line;
# - the Jargon File 4.4.7 (dict-jargon, public domain), as dictd stores it;
# - the reStructuredText sources of the Python 3.11 documentation (python3.11-doc, under the PSF
#   License Agreement), without its licence and copyright pages, which would teach the table the
#   licence texts' English.
# The Bible alone knows too little modern English; the glosses bring words such as "possibilities"
# and "novelist": the share of 60-letter texts from neither deciphered right rose from about 75%
# to about 85%. The Jargon File and the Python manuals bring today's English: over texts from
# /usr/share/common-licenses, 40-letter ones deciphered right went from about 85% to about 90%.
# english.corpus records the versions of the packages the tables were built from; a Debian update
# of one of them (python3.11-doc follows every security release of Python) changes the corpus, so
# the check is skipped, saying so, until the tables are built again from the new versions.
#   regenerate.sh TOOL           writes ciphers/breaking/english.stats, english.words,
#                                english.pairs and english.corpus
#   regenerate.sh TOOL --check   compares instead; exit 0 same, 1 different, 77 corpus missing or
#                                of other versions
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tool=$1
table="$root/ciphers/breaking/english.stats"
words="$root/ciphers/breaking/english.words"
pairs="$root/ciphers/breaking/english.pairs"
versions="$root/ciphers/breaking/english.corpus"
packages=(bible-kjv bible-kjv-text wordnet-base dict-jargon python3.11-doc)
wordnet=/usr/share/wordnet
jargon=/usr/share/dictd/jargon.dict.dz
python=/usr/share/doc/python3.11/html/_sources
if ! command -v bible > /dev/null || [[ ! -e /usr/lib/bible.data || ! -e $wordnet/data.noun ||
  ! -e $jargon || ! -e $python/glossary.rst.txt ]]; then
  echo "the corpus is missing: install bible-kjv, bible-kjv-text, wordnet-base, dict-jargon" \
    "and python3.11-doc" >&2
  exit 77
fi
corpus() {
  LC_ALL=C bible -f -l1000 'Gen1:1-Rev22:21' | LC_ALL=C sed 's/^[^ ]* //'
  # Lines that begin with two blanks are the licence at the head of each file.
  for part in noun verb adj adv; do
    LC_ALL=C grep -v '^  ' "$wordnet/data.$part" | LC_ALL=C sed -n 's/^[^|]*| //p'
  done
  zcat "$jargon"
  (cd "$python" && LC_ALL=C find . -name '*.rst.txt' ! -name license.rst.txt \
    ! -name copyright.rst.txt | LC_ALL=C sort | xargs cat)
}
installed() { dpkg-query -W -f='${Package} ${Version}\n' "${packages[@]}"; }
if [[ "${2:-}" == "--check" ]]; then
  if ! installed | cmp -s - "$versions"; then
    echo "the corpus packages are not the versions the tables were built from:" >&2
    diff <(installed) "$versions" >&2 || true
    echo "rebuild them with: $0 TOOL" >&2
    exit 77
  fi
  corpus | "$tool" | cmp - "$table"
  corpus | "$tool" --words | cmp - "$words"
  corpus | "$tool" --pairs | cmp - "$pairs"
else
  corpus | "$tool" > "$table"
  corpus | "$tool" --words > "$words"
  corpus | "$tool" --pairs > "$pairs"
  installed > "$versions"
fi
