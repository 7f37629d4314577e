// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The core's hot loops on 64 MiB, each beside the peer it is measured against where the peer is a
// library (OpenSSL's RC4). The Python and tr peers are run by bench/compare.sh.
#include <benchmark/benchmark.h>

// RC4 is deprecated in OpenSSL 3, and is wanted here only as the yardstick.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include "bench_data.h"
#include "ciphers/charset/utf8_stream.h"
#include "ciphers/charset/windows1252.h"
#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/spaced_hex.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/rc4.h"
#include "ciphers/rot13/rot13.h"

namespace vantrel::bench {
namespace {

constexpr char kKey[] = "Key42";

void Bytes(benchmark::State& state, std::size_t perIteration) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * perIteration));
}

// Plain text for the letter ciphers: the data folded into letters, blanks and line breaks.
const std::string& Text() {
  static const std::string text = [] {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ  \n.";
    std::string t(Data());
    for (char& c : t) c = kChars[static_cast<unsigned char>(c) % (sizeof kChars - 1)];
    return t;
  }();
  return text;
}

void BM_RC4Transform(benchmark::State& state) {
  const std::string& in = Data();
  std::string out(in.size(), '\0');
  for (auto _ : state) {
    RC4Keystream(kKey).Transform(in.data(), out.data(), in.size());
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_RC4Transform)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_OpenSSL_RC4(benchmark::State& state) {
  const std::string& in = Data();
  std::string out(in.size(), '\0');
  for (auto _ : state) {
    RC4_KEY key;
    RC4_set_key(&key, sizeof kKey - 1, reinterpret_cast<const unsigned char*>(kKey));
    RC4(&key, in.size(), reinterpret_cast<const unsigned char*>(in.data()),
        reinterpret_cast<unsigned char*>(out.data()));
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_OpenSSL_RC4)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The 64 KiB pieces of the data, as the command line feeds them.
constexpr std::size_t kPiece = 64 << 10;

// In pieces, into a buffer that is reused as the command line reuses its own.
void BM_SpacedHex(benchmark::State& state) {
  const std::string_view in = Data();
  std::string out;
  for (auto _ : state) {
    for (std::size_t n = 0; n < in.size(); n += kPiece) {
      out.clear();
      SpacedHex(in.substr(n, kPiece), out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_SpacedHex)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The whole text at once: most of the time goes to the operating system providing 192 MiB of
// fresh memory.
void BM_SpacedHex_Whole(benchmark::State& state) {
  const std::string& in = Data();
  for (auto _ : state) {
    std::string out = SpacedHex(in);
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_SpacedHex_Whole)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const std::string& HexText() {
  static const std::string hex = SpacedHex(Data());
  return hex;
}

void BM_ScanHexPairs(benchmark::State& state) {
  const std::string_view hex = HexText();
  std::string out;
  for (auto _ : state) {
    HexPairScanner scanner;
    for (std::size_t n = 0; n < hex.size(); n += 3 * kPiece) {
      out.clear();
      scanner.Feed(hex.substr(n, 3 * kPiece), out);
      benchmark::DoNotOptimize(out.data());
    }
    std::vector<BadHexPair> bad;
    scanner.Finish(out, bad);
  }
  Bytes(state, hex.size());
}
BENCHMARK(BM_ScanHexPairs)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ScanHexPairs_Whole(benchmark::State& state) {
  const std::string& hex = HexText();
  for (auto _ : state) {
    ScannedHex scanned = ScanHexPairs(hex);
    benchmark::DoNotOptimize(scanned.decoded.data());
  }
  Bytes(state, hex.size());
}
BENCHMARK(BM_ScanHexPairs_Whole)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ROT13(benchmark::State& state) {
  const std::string& in = Text();
  for (auto _ : state) {
    std::string out = ROT13(in);
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_ROT13)->Unit(benchmark::kMillisecond);

void BM_Encipher(benchmark::State& state) {
  const KeywordAlphabet alphabet = *MakeKeywordAlphabet("keyword");
  const std::string& in = Text();
  for (auto _ : state) {
    std::string out = Encipher(in, alphabet);
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_Encipher)->Unit(benchmark::kMillisecond);

void BM_Decipher(benchmark::State& state) {
  const KeywordAlphabet alphabet = *MakeKeywordAlphabet("keyword");
  const std::string in = Encipher(Text(), alphabet);
  for (auto _ : state) {
    std::string out = Decipher(in, alphabet);
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_Decipher)->Unit(benchmark::kMillisecond);

void BM_FromUtf8(benchmark::State& state) {
  const std::string in = charset::ToUtf8(Data());  // about half the characters take two bytes
  for (auto _ : state) {
    auto codes = charset::FromUtf8(in);
    benchmark::DoNotOptimize(codes->codes.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_FromUtf8)->Unit(benchmark::kMillisecond);

void BM_FromUtf8_Ascii(benchmark::State& state) {
  const std::string& in = Text();
  for (auto _ : state) {
    auto codes = charset::FromUtf8(in);
    benchmark::DoNotOptimize(codes->codes.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_FromUtf8_Ascii)->Unit(benchmark::kMillisecond);

void BM_ToUtf8(benchmark::State& state) {
  const std::string& in = Data();
  for (auto _ : state) {
    std::string out = charset::ToUtf8(in);
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_ToUtf8)->Unit(benchmark::kMillisecond);

void BM_FromUtf16(benchmark::State& state) {
  const std::u16string in = charset::ToUtf16(Text());
  for (auto _ : state) {
    auto codes = charset::FromUtf16(in);
    benchmark::DoNotOptimize(codes.codes.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_FromUtf16)->Unit(benchmark::kMillisecond);

void BM_ToUtf16(benchmark::State& state) {
  const std::string& in = Data();
  for (auto _ : state) {
    std::u16string out = charset::ToUtf16(in);
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state, in.size());
}
BENCHMARK(BM_ToUtf16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel::bench

BENCHMARK_MAIN();
