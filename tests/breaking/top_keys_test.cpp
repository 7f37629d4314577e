// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "ciphers/breaking/top_keys.h"

namespace vantrel::breaking {
namespace {

TEST(TopKeys, KeepsTheCheapestWithTiesInKeyOrder) {
  const struct {
    std::size_t size;
    std::vector<RankedKey> offers;
    std::vector<RankedKey> best;
    std::uint64_t threshold;
    const char* why;
  } cases[] = {
      {3, {{5, 1}, {3, 2}, {9, 3}, {1, 4}}, {{1, 4}, {3, 2}, {5, 1}}, 5, "the dearest goes"},
      {2, {{7, 9}, {7, 2}, {7, 5}}, {{7, 2}, {7, 5}}, 7, "equal costs: the lower key numbers"},
      {3,
       {{4, 1}},
       {{4, 1}},
       std::numeric_limits<std::uint64_t>::max(),
       "not full: anything can still enter"},
      {1, {{2, 8}, {2, 8}}, {{2, 8}}, 2, "the same key twice is kept once"},
  };
  for (const auto& c : cases) {
    TopKeys top(c.size);
    for (const RankedKey& key : c.offers) top.Offer(key);
    EXPECT_EQ(top.Best(), c.best) << c.why;
    EXPECT_EQ(top.Threshold(), c.threshold) << c.why;
  }
}

TEST(TopKeys, OffersFromManyThreadsGiveWhatOneThreadGets) {
  std::vector<RankedKey> offers;
  std::mt19937 random(5);
  for (std::uint64_t n = 0; n < 40000; ++n) offers.push_back({random() % 1000, n});
  TopKeys alone(10);
  for (const RankedKey& key : offers) alone.Offer(key);
  TopKeys shared(10);
  {
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        for (std::size_t n = t; n < offers.size(); n += 8) shared.Offer(offers[n]);
      });
    }
  }
  EXPECT_EQ(shared.Best(), alone.Best());
}

}  // namespace
}  // namespace vantrel::breaking
