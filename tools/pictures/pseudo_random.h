// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// A fixed sequence of pseudo-random numbers, the same on every machine, for the pictures' digits.
#pragma once

#include <cstdint>

namespace vantrel::pictures {

class PseudoRandom {
 public:
  explicit PseudoRandom(std::uint32_t seed) : state_(seed) {}

  // The next number of 0 to bound - 1 (xorshift32, high bits).
  int next(int bound) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<int>((static_cast<std::uint64_t>(state_) * bound) >> 32);
  }

 private:
  std::uint32_t state_;
};

}  // namespace vantrel::pictures
