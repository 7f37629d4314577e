// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The committed tables' layout: what is packed unpacks to the same, within the levels for costs,
// and damaged files are refused rather than read as other words or numbers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ciphers/breaking/packed_tables.h"

namespace vantrel::breaking {
namespace {

std::vector<std::uint8_t> RoundTrip(const std::vector<std::uint8_t>& costs) {
  const std::string packed = PackCosts(costs);
  EXPECT_EQ(packed.size(), PackedCostsSize(costs.size()));
  const auto bytes = reinterpret_cast<const std::uint8_t*>(packed.data());
  return UnpackCosts({bytes, packed.size()}, costs.size()).value();
}

TEST(PackCosts, KeepsTheFloorAndComesWithinHalfALevel) {
  const struct {
    std::vector<std::uint8_t> costs;
    const char* why;
  } exact[] = {
      {{}, "nothing"},
      {{7}, "one cost"},
      {{9, 9, 9}, "all the same"},
      {{11, 19, 72, 72, 19}, "two seen costs and the floor: each has a level of its own"},
      {{0, 255, 100}, "an odd count: the last entry in a low half"},
  };
  for (const auto& c : exact) EXPECT_EQ(RoundTrip(c.costs), c.costs) << c.why;

  // Many costs: the floor stays exact, every other cost moves at most half a level's step.
  std::mt19937 random(5);
  std::vector<std::uint8_t> costs(10001);
  for (auto& cost : costs)
    cost = static_cast<std::uint8_t>(random() % 3 ? 64 + random() % 130 : 246);
  const std::vector<std::uint8_t> back = RoundTrip(costs);
  const double halfStep = (193 - 64) / 14.0 / 2;
  for (std::size_t n = 0; n < costs.size(); ++n) {
    if (costs[n] == 246) {
      ASSERT_EQ(back[n], 246) << "the floor, at " << n;
    } else {
      ASSERT_LE(std::abs(back[n] - costs[n]), halfStep + 0.5) << "at " << n;
      ASSERT_NE(back[n], 246) << "a seen cost never becomes the floor, at " << n;
    }
  }
}

TEST(UnpackCosts, RefusesTheWrongSize) {
  const std::string packed = PackCosts(std::vector<std::uint8_t>(10, 3));
  const auto bytes = reinterpret_cast<const std::uint8_t*>(packed.data());
  EXPECT_TRUE(UnpackCosts({bytes, packed.size()}, 10));
  EXPECT_TRUE(UnpackCosts({bytes, packed.size()}, 9)) << "9 and 10 costs take the same bytes";
  EXPECT_FALSE(UnpackCosts({bytes, packed.size()}, 11));
  EXPECT_FALSE(UnpackCosts({bytes, packed.size() - 1}, 10));
}

TEST(PackWordList, UnpacksToTheSameWordsWithCostsInHalfBits) {
  const std::vector<CostedWord> words = {
      {"A", 40},    {"AN", 60},  {"AND", 41},
      {"ANT", 150}, {"B", 255},  {"BE", 0},
      {"THE", 32},  {"THEM", 7}, {std::string(20, 'Z'), 100},
  };
  const auto back = UnpackWordList(PackWordList(words));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), words.size());
  for (std::size_t n = 0; n < words.size(); ++n) {
    EXPECT_EQ((*back)[n].letters, words[n].letters);
    EXPECT_LE(std::abs((*back)[n].cost - words[n].cost), 2) << words[n].letters;
    EXPECT_EQ((*back)[n].cost % 4, 0) << "half bits: " << words[n].letters;
  }
  // New letters: A, N, D, T, B, E, THE, M, and the twenty Z.
  EXPECT_EQ(PackWordList(words).size(), 2 * words.size() + 30)
      << "only the letters not shared with the word before are stored";
}

TEST(UnpackWordList, RefusesDamagedLists) {
  const struct {
    std::string packed;
    const char* why;
  } cases[] = {
      {std::string("\x01"
                   "A\x0A",
                   3),
       "shares a letter with no word before"},
      {std::string("\x00"
                   "AB",
                   3),
       "ends before its cost"},
      {std::string("\x00"
                   "A\x0A\x01\x0A",
                   5),
       "a second word with no letters of its own"},
      {std::string("\x00"
                   "a\x0A",
                   3),
       "not a capital"},
  };
  for (const auto& c : cases) EXPECT_FALSE(UnpackWordList(c.packed)) << c.why;
  EXPECT_TRUE(UnpackWordList("")) << "no words is a list";
}

TEST(PackWordPairs, UnpacksToTheSamePairs) {
  const std::vector<NumberedPair> pairs = {
      {0, 0, 1}, {0, 5, 2}, {0, 300, 255}, {7, 1, 3}, {70000, 2, 4}, {70000, 90000, 0},
  };
  const auto back = UnpackWordPairs(PackWordPairs(pairs));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), pairs.size());
  for (std::size_t n = 0; n < pairs.size(); ++n) {
    EXPECT_EQ((*back)[n].first, pairs[n].first) << n;
    EXPECT_EQ((*back)[n].second, pairs[n].second) << n;
    EXPECT_EQ((*back)[n].cost, pairs[n].cost) << n;
  }
}

TEST(UnpackWordPairs, RefusesDamagedPairs) {
  const std::string good = PackWordPairs(std::vector<NumberedPair>{{3, 4, 5}, {300, 400, 6}});
  for (std::size_t size = 1; size < good.size(); ++size) {
    EXPECT_FALSE(UnpackWordPairs(good.substr(0, size))) << "cut to " << size << " bytes";
  }
  EXPECT_FALSE(UnpackWordPairs(std::string("\x00\x00\x00", 3))) << "a run of no pairs";
  EXPECT_FALSE(UnpackWordPairs(good + good.substr(1))) << "more pairs than counted";
  EXPECT_FALSE(UnpackWordPairs(std::string(6, '\xFF'))) << "a number past 32 bits";
}

}  // namespace
}  // namespace vantrel::breaking
