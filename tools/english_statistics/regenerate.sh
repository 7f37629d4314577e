#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
#
# Rebuilds the English statistics table from its corpus, the King James Version of the Bible as
# Debian's bible-kjv-text ships it (a public-domain text; the bible program of bible-kjv prints it),
# one verse a line with the reference cut off.
#   regenerate.sh TOOL           writes ciphers/breaking/english.stats
#   regenerate.sh TOOL --check   compares instead; exit 0 same, 1 different, 77 corpus missing
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tool=$1
table="$root/ciphers/breaking/english.stats"
if ! command -v bible > /dev/null || [[ ! -e /usr/lib/bible.data ]]; then
  echo "the corpus is missing: install bible-kjv and bible-kjv-text" >&2
  exit 77
fi
corpus() { LC_ALL=C bible -f -l1000 'Gen1:1-Rev22:21' | LC_ALL=C sed 's/^[^ ]* //'; }
if [[ "${2:-}" == "--check" ]]; then
  corpus | "$tool" | cmp - "$table"
else
  corpus | "$tool" > "$table"
fi
