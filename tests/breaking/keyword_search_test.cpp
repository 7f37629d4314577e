// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The keyword search prunes; a plain loop over the same keys does not. Both must agree on every
// key they keep, cost and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "ciphers/breaking/keyword_search.h"
#include "ciphers/breaking/keyword_space.h"
#include "ciphers/breaking/text_score.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "english_samples.h"

namespace vantrel::breaking {
namespace {

using testing::ProseLetters;
using testing::RandomKeywordLetters;

std::string EncipherWith(const std::string& plain, const std::string& keyword) {
  return *vantrel::Encipher(plain, keyword);
}

// Every key that begins with `prefix`, scored through the cipher's own Decipher.
struct Scored {
  std::uint64_t cost;
  std::uint64_t number;
  std::string letters;
  auto operator<=>(const Scored&) const = default;
};

std::vector<Scored> EveryKey(const std::string& cipherText, const std::string& prefix) {
  std::vector<Scored> all;
  std::function<void(std::string)> extend = [&](std::string word) {
    if (word.size() == 5 || word.size() == 6) {
      const std::string plain = vantrel::Decipher(cipherText, *vantrel::MakeKeywordAlphabet(word));
      all.push_back({QuadgramCost(LetterNumbers(plain)), KeywordKeyNumber(word), word});
    }
    if (word.size() == 6) return;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (word.find(letter) == std::string::npos) extend(word + letter);
    }
  };
  extend(prefix);
  std::sort(all.begin(), all.end());
  return all;
}

std::string RandomLetters(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string letters;
  for (std::size_t n = 0; n < count; ++n) letters += static_cast<char>('A' + random() % 26);
  return letters;
}

TEST(SolveKeyword, KeepsExactlyTheKeysAPlainLoopRanksBest) {
  const struct {
    std::string cipherText;
    std::string prefix;
    std::size_t top;
    const char* why;
  } cases[] = {
      {EncipherWith(ProseLetters(200), "QZMTRB"), "QZM", 5,
       "English under a six-letter key: the true key and its runners-up"},
      {EncipherWith(ProseLetters(60), "ZEBRA"), "ZEB", 4, "a five-letter key, 60 letters"},
      {RandomLetters(150, 1), "KQW", 6, "no English at all: the bounds have little to cut"},
      {"XQZ", "ABC", 3, "three letters hold no quadgram: every key costs 0, ties in key order"},
      {EncipherWith(ProseLetters(200), "QZMTRB"), "QZMTR", 30,
       "five letters fixed: 21 six-letter keys and one five-letter key, all kept"},
      {std::string(80, 'E') + "ABABABAB", "EAB", 5, "one letter repeated: many equal quadgrams"},
      {RandomLetters(3000, 2), "QWE", 4,
       "more distinct quadgrams than the bounds of the sets take in"},
  };
  for (const auto& c : cases) {
    const std::vector<Scored> every = EveryKey(c.cipherText, c.prefix);
    for (unsigned threads : {1u, 7u}) {
      KeywordSearchOptions options;
      options.search.top = c.top;
      options.search.threads = threads;
      options.prefix = c.prefix;
      const KeywordSearch found = SolveKeyword(c.cipherText, options);
      EXPECT_FALSE(found.stopped) << c.why;
      EXPECT_EQ(found.keysTotal, every.size()) << c.why;
      EXPECT_EQ(found.keysDone, found.keysTotal) << c.why;
      ASSERT_EQ(found.best.size(), std::min(c.top, every.size())) << c.why;
      for (std::size_t n = 0; n < found.best.size(); ++n) {
        EXPECT_EQ(found.best[n].letters, every[n].letters) << c.why << ", rank " << n;
        EXPECT_EQ(found.best[n].cost, every[n].cost) << c.why << ", rank " << n;
      }
    }
  }
}

TEST(SolveKeyword, FindsTheKeywordInTheWholeKeySpace) {
  const struct {
    std::size_t letters;
    const char* keyword;
    const char* why;
  } cases[] = {
      {200, "QZMTRB", "six letters, one of them late in the alphabet"},
      {100, "ZEBRA", "five letters"},
      {200, "WVUTSR", "six letters in reverse order"},
  };
  for (const auto& c : cases) {
    const std::string cipherText = EncipherWith(ProseLetters(c.letters), c.keyword);
    const KeywordSearch found = SolveKeyword(cipherText, {});
    EXPECT_EQ(found.keysTotal, kKeywordKeys) << c.why;
    EXPECT_EQ(found.keysDone, kKeywordKeys) << c.why;
    EXPECT_EQ(found.letters, c.letters) << c.why;
    ASSERT_EQ(found.best.size(), 3u) << c.why;
    EXPECT_EQ(found.best[0].letters, c.keyword) << c.why;
    // A key that ties with the best can only be one that reads the same: it differs from the
    // true key in letters the cipher text does not hold.
    for (const auto& other : found.best) {
      if (other.cost == found.best[0].cost) {
        EXPECT_EQ(vantrel::Decipher(cipherText, other.letters),
                  vantrel::Decipher(cipherText, c.keyword))
            << c.why << ": " << other.letters;
      }
    }
  }
}

// English the table was not built from, random keywords, the whole key space: at 100 letters the
// best key deciphers the text right (a key that ties with the true one reads the same).
TEST(SolveKeyword, DeciphersMostRandomlyKeyedTextsOfAHundredLetters) {
  const std::string prose = ProseLetters(352);
  std::mt19937 random(14);
  int right = 0;
  constexpr int kTrials = 12;
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::string keyword = RandomKeywordLetters(random, trial % 4 == 0 ? 5 : 6);
    const std::string cipherText =
        EncipherWith(prose.substr(random() % (prose.size() - 100), 100), keyword);
    const KeywordSearch found = SolveKeyword(cipherText, {});
    right += vantrel::Decipher(cipherText, found.best[0].letters) ==
             vantrel::Decipher(cipherText, keyword);
  }
  EXPECT_GE(right, kTrials - 1);
}

TEST(SolveKeyword, AStopFlagEndsTheSearchShortOfTheKeySpace) {
  const std::atomic<bool> stop{true};
  KeywordSearchOptions options;
  options.search.stop = &stop;
  const KeywordSearch found = SolveKeyword(EncipherWith(ProseLetters(200), "QZMTRB"), options);
  EXPECT_TRUE(found.stopped);
  EXPECT_LT(found.keysDone, found.keysTotal);
}

TEST(KeywordSpace, PlainOfCipherIsDecipherLetterByLetter) {
  for (const char* keyword : {"ABCDE", "ZYXWV", "QZMTRB", "ABCDEF", "UVWXYZ", "KEYWOR"}) {
    const auto plainOf = PlainOfCipher(keyword);
    const auto alphabet = vantrel::MakeKeywordAlphabet(keyword);
    for (int c = 0; c < 26; ++c) {
      EXPECT_EQ(std::string(1, static_cast<char>('A' + plainOf[c])),
                vantrel::Decipher(std::string(1, static_cast<char>('A' + c)), *alphabet))
          << keyword << ", cipher letter " << static_cast<char>('A' + c);
    }
  }
}

TEST(KeywordSpace, CountsTheKeysOfEveryPrefix) {
  const struct {
    const char* prefix;
    std::uint64_t count;
    const char* why;
  } cases[] = {
      {"", 26ull * 25 * 24 * 23 * 22 * 22, "all: five-letter keys, and 21 times as many of six"},
      {"A", 25ull * 24 * 23 * 22 * 22, "one letter placed"},
      {"ABCDE", 1 + 21, "one five-letter key and 21 six-letter ones"},
      {"ABCDEF", 1, "a whole six-letter key"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeywordKeyCount(c.prefix), c.count) << c.why;
  EXPECT_EQ(kKeywordKeys, 173'659'200u);
}

}  // namespace
}  // namespace vantrel::breaking
