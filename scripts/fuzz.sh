#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang into build-fuzz/ and runs them all at once, each for a
# bounded time from its committed seed corpus. Exits non-zero when any target finds a fault.
#   scripts/fuzz.sh [seconds per target, default 10; 0 for no limit] [libFuzzer flags...]
# e.g. scripts/fuzz.sh 0 -runs=10000000. Environment:
#   FUZZ_TARGETS  the targets to run (default: every one with a corpus in fuzz/corpus/)
#   FUZZ_JOBS     processes per target, sharing its working corpus (default 1); each one runs the
#                 given time or -runs, and the summary adds up their runs
#   FUZZ_OUT      where the working corpora, logs and findings go (default build-fuzz/run)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds="${1:-10}"
(($#)) && shift
build="${VANTREL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
out="${FUZZ_OUT:-$build/run}"
jobs="${FUZZ_JOBS:-1}"
shopt -s nullglob
if [[ -n "${FUZZ_TARGETS:-}" ]]; then
  read -r -a names <<<"$FUZZ_TARGETS"
else
  names=()
  for seeds in "$root"/fuzz/corpus/*/; do names+=("$(basename "$seeds")"); done
fi

cmake -S "$root" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_targets --parallel "$(nproc)" >/dev/null

pids=()
for name in "${names[@]}"; do
  target="$build/fuzz/fuzz_$name"
  seeds="$root/fuzz/corpus/$name"
  [[ -x "$target" && -d "$seeds" ]] || { echo "fuzz.sh: no target or corpus for $name" >&2; exit 1; }
  dir="$out/$name"
  rm -rf "$dir"
  mkdir -p "$dir/corpus"
  flags=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$dir/")
  ((jobs > 1)) && flags+=(-jobs="$jobs" -workers="$jobs")
  # The working corpus comes first, so what libFuzzer adds goes there and the seeds stay as they
  # are. Run from the target's directory, where libFuzzer leaves the logs of its jobs.
  (cd "$dir" && exec "$target" "${flags[@]}" "$@" corpus "$seeds" >log 2>&1) &
  pids+=($!)
done

status=0
for k in "${!names[@]}"; do
  name=${names[k]}
  dir="$out/$name"
  result="no finding"
  wait "${pids[k]}" || { result="FAILED, see $dir"; status=1; }
  # With jobs, the main log repeats theirs; a single process has only the main log.
  logs=("$dir"/fuzz-*.log)
  ((${#logs[@]})) || logs=("$dir"/log)
  runs=$(awk '/^stat::number_of_executed_units:/ { sum += $2 } END { print sum + 0 }' "${logs[@]}")
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "${logs[@]}" | sort -n | tail -n 1)
  printf 'fuzz %-10s %12s runs in %6s s (%s process%s): %s\n' "$name" "$runs" "${took:-?}" \
    "$jobs" "$( ((jobs > 1)) && echo es)" "$result"
  [[ $result == "no finding" ]] || tail -n 30 "${logs[@]}"
done
exit "$status"
