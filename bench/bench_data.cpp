// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "bench_data.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace vantrel::bench {

const std::string& Data() {
  static const std::string data = [] {
    std::string d(kSize, '\0');
    if (const char* path = std::getenv("VANTREL_BENCH_INPUT")) {
      std::ifstream in(path, std::ios::binary);
      in.read(d.data(), kSize);
      d.resize(in.gcount());
      return d;
    }
    std::mt19937_64 rng(42);
    for (std::size_t n = 0; n + 8 <= d.size(); n += 8) {
      const std::uint64_t word = rng();
      for (int k = 0; k < 8; ++k) d[n + k] = static_cast<char>(word >> (8 * k));
    }
    return d;
  }();
  return data;
}

}  // namespace vantrel::bench
