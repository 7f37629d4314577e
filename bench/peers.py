# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

"""Times the Python peers of the core's hex routines on the same bytes as the benchmarks.

Prints NAME SECONDS lines, the best of several runs: each peer on the whole text at once, and in
the 64 KiB pieces (192 KiB of hex text) in which vantrel-cli works.
"""
import sys
import time

PIECE = 64 << 10


def best(fn, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        fn()
        times.append(time.perf_counter() - start)
    return min(times)


def in_pieces(convert, whole, size):
    for n in range(0, len(whole), size):
        convert(whole[n:n + size])


def main():
    data = open(sys.argv[1], "rb").read()
    view = memoryview(data)
    # bytes.hex(" ") writes no blank after the last pair; the data rendered is the same.
    print("hex_whole", best(lambda: data.hex(" "), 7))
    print("hex_pieces", best(lambda: in_pieces(lambda b: b.hex(" "), view, PIECE), 7))
    # The spaced-hex text exactly as SpacedHex writes it, trailing blank included.
    text = data.hex(" ").upper() + " "
    print("fromhex_whole", best(lambda: bytes.fromhex(text), 7))
    print("fromhex_pieces", best(lambda: in_pieces(bytes.fromhex, text, 3 * PIECE), 7))


main()
