#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
# Runs the side-by-side comparisons and prints a table of ratios: peer time / our time, so more
# than 1 means faster than the peer. About two minutes. Needs a build (scripts/setup.sh);
# VANTREL_BUILD_DIR picks another build directory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VANTREL_BUILD_DIR:-$root/build}"
bench="$build/bench/vantrel_bench"
cli="$build/cli/vantrel-cli"
for tool in "$bench" "$cli"; do
  [[ -x "$tool" ]] || { echo "missing $tool: build first (scripts/setup.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

rows=()
row() { rows+=("$(printf '%-58s %9.4f %9.4f %7.2f   %s' "$@")"); }
ratio() { python3 -c "print($1 / $2)"; }

# --- The core's routines, Google Benchmark against OpenSSL and Python on the same 64 MiB.
head -c $((64 << 20)) /dev/urandom > "$work/data.bin"
VANTREL_BENCH_INPUT="$work/data.bin" "$bench" \
  --benchmark_filter='BM_(RC4Transform|OpenSSL_RC4|SpacedHex|ScanHexPairs)' \
  --benchmark_repetitions=5 --benchmark_out="$work/bench.json" --benchmark_out_format=json \
  > /dev/null 2>&1
python3 "$root/bench/peers.py" "$work/data.bin" > "$work/peers.txt"

ours() {  # the best repetition, in seconds
  python3 - "$work/bench.json" "$1" <<'PY'
import json, sys
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("run_type") == "iteration" and b["run_name"].split("/")[0] == sys.argv[2]]
print(min(b["real_time"] * scale[b["time_unit"]] for b in runs))
PY
}
peer() { sed -n "s/^$1 //p" "$work/peers.txt"; }
compare() {  # label, peer seconds, our seconds, goal
  row "$1" "$2" "$3" "$(ratio "$2" "$3")" "$4"
}

compare "RC4Transform vs OpenSSL RC4(), 64 MiB" "$(ours BM_OpenSSL_RC4)" "$(ours BM_RC4Transform)" \
  "goal >= 1"
compare "SpacedHex vs bytes.hex(' '), 64 MiB in 64 KiB pieces" "$(peer hex_pieces)" \
  "$(ours BM_SpacedHex)" "goal >= 5"
compare "SpacedHex vs bytes.hex(' '), 64 MiB whole" "$(peer hex_whole)" \
  "$(ours BM_SpacedHex_Whole)" "goal >= 5"
compare "ScanHexPairs vs bytes.fromhex, 192 MiB text in pieces" "$(peer fromhex_pieces)" \
  "$(ours BM_ScanHexPairs)" "goal >= 1"
compare "ScanHexPairs vs bytes.fromhex, 192 MiB text whole" "$(peer fromhex_whole)" \
  "$(ours BM_ScanHexPairs_Whole)" "goal >= 1"

# --- The RC4 solver's key loop against a plain loop of RC4_set_key and RC4, one thread, the same
# keys and crib; the whole-key-space searches are in bench/breaking.sh.
"$bench" --benchmark_filter='BM_(OpenSSL_)?RC4CribKeys' --benchmark_repetitions=3 \
  --benchmark_out="$work/bench.json" --benchmark_out_format=json > /dev/null 2>&1
compare "RC4 keys tried per core vs OpenSSL set_key+RC4, crib 4" \
  "$(ours BM_OpenSSL_RC4CribKeys)" "$(ours BM_RC4CribKeys)" "goal >= 2"

# --- The command line against tr, end to end through pipes. The runs of all the pipelines are
# interleaved, seven rounds, and each keeps its best, so that a busy moment hurts none of them alone.
# Letters, digits and line breaks: base64 text, cut to 256 MiB.
head -c $((200 << 20)) /dev/urandom | base64 -w 76 > "$work/base64.txt"
head -c $((256 << 20)) "$work/base64.txt" > "$work/text.txt"
rm "$work/base64.txt"
cipher=$("$cli" alphabet -k keyword | sed -n 's/^Cipher alphabet: //p')
python3 - "$work/text.txt" "$cli" "$cipher" > "$work/pipes.txt" <<'PY'
import subprocess, sys, time
text, cli, cipher = sys.argv[1:]
pipelines = {
    "tr_rot13": "tr a-zA-Z N-ZA-MN-ZA-M",
    "tr_encipher": f"tr a-zA-Z {cipher}{cipher}",
    "rot13": f"'{cli}' rot13",
    "rot13_raw": f"'{cli}' rot13 --raw",
    "encipher": f"'{cli}' encipher -k keyword",
    "encipher_raw": f"'{cli}' encipher -k keyword --raw",
}
best = {name: float("inf") for name in pipelines}
for _ in range(7):
    for name, command in pipelines.items():
        start = time.perf_counter()
        subprocess.run(["bash", "-c", f"cat '{text}' | {command} | cat > /dev/null"], check=True)
        best[name] = min(best[name], time.perf_counter() - start)
for name, seconds in best.items():
    print(name, seconds)
PY
pipe() { sed -n "s/^$1 //p" "$work/pipes.txt"; }
compare "vantrel-cli rot13 vs tr, 256 MiB" "$(pipe tr_rot13)" "$(pipe rot13)" "goal >= 1"
compare "vantrel-cli encipher vs tr, 256 MiB" "$(pipe tr_encipher)" "$(pipe encipher)" "goal >= 1"
compare "vantrel-cli rot13 --raw vs tr, 256 MiB" "$(pipe tr_rot13)" "$(pipe rot13_raw)" "goal >= 1"
compare "vantrel-cli encipher --raw vs tr, 256 MiB" "$(pipe tr_encipher)" "$(pipe encipher_raw)" \
  "goal >= 1"

echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
printf '%-58s %9s %9s %7s\n' "comparison" "peer (s)" "ours (s)" "ratio"
printf '%s\n' "${rows[@]}"

# --- Peak resident memory of rc4-encipher on 1 GiB.
for mode in "" "--raw"; do
  kib=$(head -c $((1 << 30)) /dev/zero |
    /usr/bin/time -v "$cli" rc4-encipher -k keyword $mode 2>&1 > /dev/null |
    sed -n 's/.*Maximum resident set size (kbytes): //p')
  printf 'peak RSS of vantrel-cli rc4-encipher %-5s on 1 GiB: %5.1f MiB    goal <= 16 MiB\n' \
    "$mode" "$(python3 -c "print($kib / 1024)")"
done

# --- The window on 1 MB, where it is built.
if [[ -x "$build/bench/window_bench" ]]; then
  QT_QPA_PLATFORM=offscreen "$build/bench/window_bench"
fi
