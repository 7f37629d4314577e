#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs them all at once, each for a
# bounded time from its committed seed corpus. Exits non-zero when any target finds a fault.
#   scripts/fuzz.sh [seconds per target, default 10; 0 for no limit] [libFuzzer flags...]
# e.g. scripts/fuzz.sh 0 -runs=10000000. FUZZ_OUT: where the working corpora, logs and findings
# go (default build-fuzz/run).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds="${1:-10}"
(($#)) && shift
build="${VANTREL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
out="${FUZZ_OUT:-$build/run}"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$(command -v clang++)" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_FUZZ=ON -DVANTREL_WERROR=ON \
  -DVANTREL_BUILD_APP=OFF -DVANTREL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_targets --parallel "$(nproc)" >/dev/null

names=()
pids=()
for seeds in "$root"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  target="$build/fuzz/fuzz_$name"
  [[ -x "$target" ]] || { echo "fuzz.sh: no target fuzz_$name for fuzz/corpus/$name" >&2; exit 1; }
  rm -rf "${out:?}/$name"
  mkdir -p "$out/$name/corpus"
  # The working corpus comes first, so what libFuzzer adds goes there and the seeds stay as they are.
  "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/$name/" "$@" "$out/$name/corpus" "$seeds" >"$out/$name/log" 2>&1 &
  names+=("$name")
  pids+=($!)
done

status=0
for k in "${!names[@]}"; do
  name=${names[k]}
  result="no finding"
  wait "${pids[k]}" || { result="FAILED, see $out/$name/log"; status=1; }
  runs=$(sed -n 's/^stat::number_of_executed_units: //p' "$out/$name/log")
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$out/$name/log")
  printf 'fuzz %-10s %12s runs in %6s s: %s\n' "$name" "${runs:-?}" "${took:-?}" "$result"
  ((status == 0)) || [[ $result == "no finding" ]] || tail -n 30 "$out/$name/log"
done
exit "$status"
