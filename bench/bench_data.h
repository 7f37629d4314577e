// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The data every benchmark runs on: the file named by VANTREL_BENCH_INPUT when set (so that
// bench/compare.sh can hand the peers the very same bytes), else fixed pseudo-random bytes.
#pragma once

#include <cstddef>
#include <string>

namespace vantrel::bench {

inline constexpr std::size_t kSize = 64 << 20;

// kSize bytes, built once.
const std::string& Data();

}  // namespace vantrel::bench
