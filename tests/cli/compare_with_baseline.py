#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT
"""Runs two builds of vantrel-cli on the same generated cases and compares what scripts see:
the bytes on standard output and the exit status (standard error may differ).

    tests/cli/compare_with_baseline.py NEW_BINARY OLD_BINARY [--cases N] [--seed S]

Cases cover every command, keywords of every kind (short, invalid UTF-8, long, repeated letters,
given by -k, a file or the environment), texts with every code in text and raw mode, hexadecimal
texts with lower-case digits, lone last digits and odd separators, from a file and from a pipe.
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

COMMANDS = ["encipher", "decipher", "rot13", "rc4-encipher", "rc4-decipher", "alphabet"]
CP1252_EXTRA = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"  # the windows-1252 characters above U+007F outside Latin-1


def keyword(rng):
    kind = rng.randrange(8)
    letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    if kind == 0:  # short: fewer than five usable characters
        return "".join(rng.choice("aabbc1 -") for _ in range(rng.randrange(0, 7))).encode()
    if kind == 1:  # invalid UTF-8
        return b"zeb\xffra" + bytes([rng.randrange(128, 256)])
    if kind == 2:  # non-ASCII letters mixed in
        return "".join(rng.choice("zebraÄöüß€ ключ") for _ in range(rng.randrange(3, 12))).encode()
    if kind == 3:  # long
        return "".join(rng.choice(letters) for _ in range(rng.randrange(100, 3000))).encode()
    if kind == 4:  # repetitions, case and digits count for RC4
        return "".join(rng.choice("aAbB12") for _ in range(rng.randrange(4, 12))).encode()
    if kind == 5:  # punctuation between letters
        return "".join(rng.choice(letters + " .,;-_!\t") for _ in range(rng.randrange(5, 20))).encode()
    return "".join(rng.choice(letters) for _ in range(rng.randrange(5, 16))).encode()


def text(rng, raw):
    n = rng.choice([0, 1, 2, 3, 7, 50, 500, 5000, 70000])
    if raw:
        return bytes(rng.randrange(256) for _ in range(n))
    kind = rng.randrange(6)
    if kind == 0:  # every windows-1252 character
        pool = [chr(c) for c in range(256) if c not in range(0x80, 0xA0)] + list(CP1252_EXTRA)
        s = "".join(rng.choice(pool) for _ in range(n))
    elif kind == 1:  # characters outside windows-1252 among letters
        s = "".join(rng.choice("abcXYZ ĀЖ中😀\n") for _ in range(n))
    elif kind == 2:  # C0 and C1 controls, as code points
        s = "".join(chr(rng.choice(list(range(32)) + list(range(0x7F, 0xA0)) + [65, 97])) for _ in range(n))
    else:
        s = "".join(rng.choice("The quick brown fox jumps over the lazy dog. \n\t0123") for _ in range(n))
    data = s.encode()
    if rng.randrange(10) == 0 and data:  # an invalid byte somewhere
        at = rng.randrange(len(data))
        data = data[:at] + bytes([rng.choice([0x80, 0xC0, 0xFF, 0xE2])]) + data[at:]
    return data


def hex_text(rng, raw):
    n = rng.choice([0, 1, 2, 5, 40, 3000, 30000])
    digits = "0123456789ABCDEF"
    kind = rng.randrange(6)
    if kind == 0:  # the form rc4-encipher writes
        s = "".join(rng.choice(digits) + rng.choice(digits) + " " for _ in range(n))
    elif kind == 1:  # xxd -p: lower case, lines of 60
        s = "".join(rng.choice("0123456789abcdef") for _ in range(2 * n))
        s = "\n".join(s[i:i + 60] for i in range(0, len(s), 60)) + "\n"
    elif kind == 2:  # digits and separators of every kind
        s = "".join(rng.choice(digits + " \n\t-:,GZaf&H") for _ in range(n))
    else:
        s = "".join(rng.choice(digits) + rng.choice(digits) + rng.choice([" ", "", "  ", "\n"]) for _ in range(n))
    if rng.randrange(3) == 0:  # a lone last digit, or a bad last character
        s += rng.choice([" E", "E", " 4 ", "4G", " 4f", " 4\n", "é", " 4é"])
    data = s.encode()
    if raw and rng.randrange(4) == 0:
        data += bytes([rng.randrange(256)])
    return data


def case(rng):
    command = rng.choice(COMMANDS)
    raw = rng.randrange(3) == 0
    args = [command]
    if raw:
        args.append("--raw")
    env = {"PATH": "/usr/bin:/bin"}
    key_file = None
    if command != "rot13":
        key = keyword(rng)
        how = rng.randrange(3)
        if how == 0 and b"\0" not in key:
            args += ["-k", key]
        elif how == 1:
            key_file = key + rng.choice([b"\n", b"\r\n", b"", b"\nsecond line\n"])
        elif b"\0" not in key:
            env["VANTREL_KEYWORD"] = key
        else:
            args += ["-k", b"zebra"]
    data = hex_text(rng, raw) if command == "rc4-decipher" else text(rng, raw)
    return args, env, key_file, data, rng.randrange(2) == 0


def run(binary, args, env, key_file, data, from_pipe, folder):
    argv = [binary] + [a.encode() if isinstance(a, str) else a for a in args]
    if key_file is not None:
        path = os.path.join(folder, "key")
        with open(path, "wb") as f:
            f.write(key_file)
        argv += [b"--keyword-file", path.encode()]
    if from_pipe:
        result = subprocess.run(argv, input=data, capture_output=True, env=env, timeout=60)
    else:
        path = os.path.join(folder, "input")
        with open(path, "wb") as f:
            f.write(data)
        with open(path, "rb") as f:
            result = subprocess.run(argv, stdin=f, capture_output=True, env=env, timeout=60)
    return result.stdout, result.returncode


def compare(new, old, seed):
    rng = random.Random(seed)
    args, env, key_file, data, from_pipe = case(rng)
    with tempfile.TemporaryDirectory() as folder:
        got = run(new, args, env, key_file, data, from_pipe, folder)
        want = run(old, args, env, key_file, data, from_pipe, folder)
    if got != want:
        return False, f"seed {seed}: {args} pipe={from_pipe} status {got[1]} vs {want[1]}, " \
               f"output {len(got[0])} vs {len(want[0])} bytes"
    return True, f"{args[0]} status {want[1]}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("new")
    parser.add_argument("old")
    parser.add_argument("--cases", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()
    seeds = range(options.seed * 1_000_000, options.seed * 1_000_000 + options.cases)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda s: compare(options.new, options.old, s), seeds))
    differences = [what for same, what in results if not same]
    for d in differences[:20]:
        print(d)
    seen = {}
    for same, what in results:
        if same:
            seen[what] = seen.get(what, 0) + 1
    for what in sorted(seen):
        print(f"  {seen[what]:5} agree: {what}")
    print(f"{options.cases} cases, {len(differences)} differ")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
