#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
#
# The solvers' tables: whole-key-space times, thread scaling, and accuracy on two English texts
# that the statistics were not built from, fetched with apt-get download when not installed: The
# Devil's Dictionary (1911, public domain, Debian's dict-devil) and the fortune cookies of
# Debian's fortunes (today's English: quips, quotations, verse). About ten minutes; needs a build
# (scripts/setup.sh). VANTREL_BUILD_DIR picks another build directory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VANTREL_BUILD_DIR:-$root/build}"
bench="$build/bench/vantrel_bench"
[[ -x "$bench" ]] || { echo "missing $bench: build first (scripts/setup.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

devil=/usr/share/dictd/devil.dict.dz
if [[ ! -e $devil ]]; then
  (cd "$work" && apt-get download dict-devil > /dev/null && dpkg-deb -x dict-devil_*.deb x)
  devil="$work/x/usr/share/dictd/devil.dict.dz"
fi
zcat "$devil" > "$work/devil.txt"
fortunes=/usr/share/games/fortunes
if [[ ! -e $fortunes/fortunes ]]; then
  (cd "$work" && apt-get download fortunes > /dev/null && dpkg-deb -x fortunes_*.deb y)
  fortunes="$work/y/usr/share/games/fortunes"
fi
# The cookie files, without their index files, the off-colour section (a folder of its own), the
# pictures of ascii-art and the other languages of translate-me.
find "$fortunes" -maxdepth 1 -type f ! -name '*.dat' ! -name '*.u8' ! -name ascii-art \
  ! -name translate-me -print0 | LC_ALL=C sort -z |
  xargs -0 cat > "$work/fortunes.txt"

echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
VANTREL_ACCURACY_TEXT="$work/devil.txt" "$bench" \
  --benchmark_filter='BM_Solve|BM_KeywordAccuracy|BM_RC4Accuracy' \
  --benchmark_out="$work/breaking.json" --benchmark_out_format=json > /dev/null
VANTREL_ACCURACY_TEXT="$work/fortunes.txt" "$bench" --benchmark_filter='BM_KeywordAccuracy' \
  --benchmark_out="$work/fortunes.json" --benchmark_out_format=json > /dev/null
echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$work/breaking.json" "$work/fortunes.json" <<'PY'
import json, sys
def iterations(path):
    return [b for b in json.load(open(path))["benchmarks"] if b.get("run_type") == "iteration"]
runs = iterations(sys.argv[1])
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
def seconds(b): return b["real_time"] * scale[b["time_unit"]]
def named(prefix): return [b for b in runs if b["name"].startswith(prefix)]
def threads(b): return int(b["name"].split("/")[1])

print("\nWhole key spaces")
for b in named("BM_SolveKeyword_WholeSpace/15"):
    print(f"  keyword, 200 letters, 173,659,200 keys, 15 threads: {seconds(b):8.3f} s   goal < 10 s")
for b in named("BM_SolveRC4_WholeSpace/15"):
    print(f"  RC4, crib of 4, 916,132,832 keys, 15 threads:       {seconds(b):8.3f} s   goal < 60 s")

for title, prefix in (("keyword, whole space", "BM_SolveKeyword_WholeSpace/"),
                      ("RC4, crib of 4, 1/62 of the space", "BM_SolveRC4_Scaling/")):
    rows = named(prefix)
    if not rows: continue
    one = seconds(next(b for b in rows if threads(b) == 1))
    print(f"\nThread scaling, {title}")
    print("  threads   seconds  speed-up")
    for b in rows:
        print(f"  {threads(b):7d} {seconds(b):9.3f} {one / seconds(b):9.2f}")

for text, rows in (("The Devil's Dictionary", named("BM_KeywordAccuracy/")),
                   ("fortunes", [b for b in iterations(sys.argv[2])
                                 if b["name"].startswith("BM_KeywordAccuracy/")])):
    print(f"\nKeyword accuracy on {text}, whole key space (top1: the true keyword letters first;")
    print("plain: the first key deciphers the text right, ties with keys that read the same included)")
    print("  letters  trials   top1   plain")
    for b in rows:
        letters = b["name"].split("/")[1]
        print(f"  {letters:>7} {int(b['trials']):7d} {b['top1']:6.1%} {b['plain']:7.1%}")

print("\nRC4 accuracy: the true key first")
print("  characters  crib  key characters given  trials   top1")
for b in named("BM_RC4Accuracy/"):
    _, length, crib, given, _ = b["name"].split("/", 4)
    print(f"  {length:>10} {crib:>5} {given:>21} {int(b['trials']):7d} {b['top1']:6.1%}")
PY
