#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
# The shell completion of vantrel-cli as a user meets it: bash-completion's loader finds the file
# where it is installed, and a partial word completes to what the program takes there.
#   completion_test.sh COMPLETION_FOLDER PROGRAM_FOLDER
set -uo pipefail
source_dir=$1
export PATH="$2:$PATH"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/share/bash-completion/completions" "$tmp/files"
cp "$source_dir/vantrel-cli" "$tmp/share/bash-completion/completions/"
touch "$tmp/files/keys.txt" "$tmp/files/out.txt"
failures=0

# The loader looks in XDG_DATA_DIRS, as it looks in /usr/share for the installed package.
export XDG_DATA_DIRS="$tmp/share"
source /usr/share/bash-completion/bash_completion || { echo "bash-completion is needed"; exit 1; }
__load_completion vantrel-cli
loaded=$(complete -p vantrel-cli 2>&1)
[[ $loaded == "complete -F _vantrel_cli vantrel-cli" ]] || { echo "not loaded: $loaded"; failures=1; }

# line (the cursor at its end) | expected completions, sorted | why
f="$tmp/files"
while IFS='|' read -r line want why; do
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _vantrel_cli
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  if [[ $got != "$want" ]]; then
    echo "FAIL ($why): '$line' gave '$got', not '$want'"
    failures=1
  fi
done <<EOF_CASES
vantrel-cli |alphabet decipher encipher rc4-decipher rc4-encipher rot13 solve-keyword solve-rc4|the commands, read from --help
vantrel-cli so|solve-keyword solve-rc4|the solvers
vantrel-cli rc4-|rc4-decipher rc4-encipher|a partial command
vantrel-cli --raw r|rc4-decipher rc4-encipher rot13|the command after an option
vantrel-cli encipher --keyw|--keyword --keyword-file|options of a command with a keyword
vantrel-cli rot13 --k||rot13 takes no keyword
vantrel-cli encipher --w|--wrap|encipher wraps
vantrel-cli decipher --w||decipher does not
vantrel-cli encipher --keyword-file $f/ke|$f/keys.txt|a file after --keyword-file
vantrel-cli rot13 -o $f/ou|$f/out.txt|a file after -o
vantrel-cli rot13 --output $f/k|$f/keys.txt|a file after --output
vantrel-cli encipher -k $f/k||the keyword is a secret: nothing offered
vantrel-cli rot13 $f/o|$f/out.txt|an input file
vantrel-cli -k secret rot|rot13|the value of -k is no command
vantrel-cli rc4-encipher --wrap 7|72 76|columns
vantrel-cli solve-rc4 --c|--crib|solve-rc4 takes a crib
vantrel-cli solve-keyword --c||solve-keyword does not
vantrel-cli solve-keyword --k|--key-prefix|a solver takes no keyword, only a key prefix
vantrel-cli solve-keyword --r||nor --raw
vantrel-cli solve-rc4 --crib Me|| the crib is the user's guess: nothing offered
vantrel-cli solve-rc4 --top 1|1 10|how many keys
vantrel-cli solve-keyword --top 3 $f/o|$f/out.txt|an input file after a value
EOF_CASES

# zsh: the file must at least parse.
if command -v zsh >/dev/null; then
  zsh -n "$source_dir/_vantrel-cli" || { echo "FAIL: _vantrel-cli does not parse"; failures=1; }
fi
exit $failures
