// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The second look at the best keys: words of the list, the cheapest split, and the ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "ciphers/breaking/english_words.h"
#include "ciphers/breaking/packed_tables.h"
#include "ciphers/breaking/word_pairs.h"
#include "ciphers/breaking/word_pass.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "english_samples.h"

namespace vantrel::breaking {
namespace {

using testing::ProseLetters;
using testing::RandomKeywordLetters;

// Every split of the text tried, straight from the definition: exponential, for short texts. The
// first piece may be the end of a word, the last the start of one; a listed word right after a
// listed word (`before`) costs its pair's cost, or its own plus kUnpairedCost, whichever is less.
std::uint64_t PlainSplitCost(std::string_view text, bool first = true,
                             std::optional<std::uint32_t> before = std::nullopt) {
  if (text.empty()) return 0;
  std::uint64_t best = kUnknownLetterCost + PlainSplitCost(text.substr(1), false);
  for (std::size_t length = 1; length <= text.size(); ++length) {
    const std::string_view piece = text.substr(0, length), rest = text.substr(length);
    if (const auto word = FindWord(piece)) {
      std::uint64_t cost = word->cost;
      if (before) {
        cost += kUnpairedCost;
        if (const auto pair = PairCost(*before, word->id))
          cost = std::min<std::uint64_t>(cost, *pair);
      }
      best = std::min(best, cost + PlainSplitCost(rest, false, word->id));
    }
    if (const auto cost = first ? WordEndCost(piece) : std::nullopt) {
      best = std::min(best, *cost + PlainSplitCost(rest, false));
    }
    if (const auto cost = WordStartCost(piece); cost && rest.empty()) {
      best = std::min<std::uint64_t>(best, *cost);
    }
  }
  return best;
}

TEST(WordSplitCost, IsTheCheapestOfEverySplit) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "nothing costs nothing"},
      {"THE", "one word, also the start of longer ones"},
      {"INTHEBEGINNING", "words that hold other words"},
      {"NOFELISTQZ", "no word at the end, unknown letters"},
      {"QXQZJQXZQ", "hardly any word at all"},
      {"ATNOONTHEMEETINGWENT", "twenty letters"},
      {"ARGEANYPRICE", "cut inside a word at the start"},
      {"THEEXCLUSI", "cut inside a word at the end"},
      {"OFTHEUNITEDSTATES", "listed pairs one after another"},
      {"ABOYSOLDQTHEBOOK", "pairs broken by an unknown letter"},
  };
  for (const auto& c : cases) EXPECT_EQ(WordSplitCost(c.text), PlainSplitCost(c.text)) << c.why;
}

TEST(WordEdges, AreTheWordsThatEndOrStartSo) {
  ASSERT_TRUE(WordEndCost("ARGE") && WordStartCost("DEVEL"));
  EXPECT_LT(*WordEndCost("ARGE"), *WordCost("LARGE")) << "LARGE, CHARGE and more end so";
  EXPECT_LT(*WordStartCost("DEVEL"), *WordCost("DEVELOPMENT")) << "DEVELOP and more start so";
  EXPECT_FALSE(WordEndCost("ARKE")) << "no word ends so";
  EXPECT_FALSE(WordStartCost("DEWEL")) << "no word starts so";
}

TEST(WordSplitCost, EnglishSplitsCheaperThanANearMiss) {
  const struct {
    const char* english;
    const char* nearMiss;
    const char* why;
  } cases[] = {
      {"NOVELIST", "NOFELIST", "one letter read as another"},
      {"THEMEETINGISATNOON", "THEMEETINOISATNGGN", "two letters swapped throughout"},
      {"ITWENTWELL", "ITVENTVELL", "a common word against a rarer one"},
      {"ARGEANYPRICE", "ARKEANYPRICE", "the first letters end a word"},
      {"TOTHEINITIALDEVEL", "TOTHEINITIALDEWEL", "the last letters start a word"},
      {"WHICHCANBEUSEDTO", "WHICHCANBEASEDTO", "words that often follow each other"},
      {"ABOYSOLD", "ABOFSOLD", "a listed pair outweighs a split into commoner words"},
  };
  for (const auto& c : cases)
    EXPECT_LT(WordSplitCost(c.english), WordSplitCost(c.nearMiss)) << c.why;
}

TEST(EnglishWordList, IsSortedCapitalsWithCostsTheLookupFinds) {
  const auto words = UnpackWordList(PackedEnglishWordList());
  ASSERT_TRUE(words) << "the committed list unpacks";
  ASSERT_EQ(words->size(), EnglishWordCount());
  std::string_view previous;
  for (std::size_t n = 0; n < words->size(); ++n) {
    const std::string_view word = (*words)[n].letters;
    ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        << word;
    ASSERT_LE(word.size(), kLongestWord) << word;
    ASSERT_LT(previous, word) << "byte order, each word once";
    const auto listed = FindWord(word);
    ASSERT_TRUE(listed) << word;
    ASSERT_EQ(listed->id, n) << word;
    ASSERT_EQ(listed->cost, (*words)[n].cost) << word;
    previous = word;
  }
  EXPECT_GT(words->size(), 10000u);
  EXPECT_LT(*WordCost("THE"), *WordCost("NOVELIST")) << "the commoner word costs less";
  EXPECT_FALSE(WordCost("NOFELIST"));
}

TEST(EnglishWordPairs, AreListedWordsWithCostsTheLookupFinds) {
  const auto pairs = UnpackWordPairs(PackedEnglishWordPairs());
  ASSERT_TRUE(pairs) << "the committed pairs unpack";
  ASSERT_EQ(pairs->size(), EnglishWordPairCount()) << "each pair once";
  for (const NumberedPair& pair : *pairs) {
    ASSERT_LT(pair.first, EnglishWordCount());
    ASSERT_LT(pair.second, EnglishWordCount());
    ASSERT_EQ(PairCost(pair.first, pair.second), pair.cost);
  }
  EXPECT_GT(pairs->size(), 10000u);
  const auto of = FindWord("OF"), the = FindWord("THE"), novelist = FindWord("NOVELIST");
  ASSERT_TRUE(of && the && novelist);
  ASSERT_TRUE(PairCost(of->id, the->id));
  EXPECT_LT(*PairCost(of->id, the->id), the->cost) << "THE is likelier after OF than anywhere";
  EXPECT_FALSE(PairCost(the->id, of->id)) << "THE OF is no common pair";
}

TEST(RankByWords, PutsTheKeyThatReadsAsWordsFirstAndKeepsAsMany) {
  const std::string cipherText = *Encipher("THE MEETING IS AT NOON IN THE OLD MILL", "QZMTRB");
  // The true key given a worse quadgram cost than two wrong ones.
  std::vector<KeywordCandidate> candidates = {
      {"QZMTRC", 900}, {"PZMTRB", 1000}, {"QZMTRB", 1100}, {"QZMTRD", 1200}};
  RankByWords(cipherText, candidates, 3);
  ASSERT_EQ(candidates.size(), 3u);
  EXPECT_EQ(candidates[0].letters, "QZMTRB");
  EXPECT_EQ(candidates[0].cost, WordSplitCost("THEMEETINGISATNOONINTHEOLDMILL") + 1100 / 3);
  EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.end(),
                             [](const auto& a, const auto& b) { return a.cost < b.cost; }));
}

// English the table and the list were not built from, random keywords, the whole key space: at
// 60 letters the second look deciphers all but two texts right (both near ties, GATE for LATE
// and A BOY SOLD for AB OF SOLD); quadgrams alone miss four.
TEST(SolveKeywordWithWords, DeciphersMostRandomlyKeyedTextsOfSixtyLetters) {
  const std::string prose = ProseLetters(352);
  std::mt19937 random(60);
  int right = 0;
  constexpr int kTrials = 40;
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::string keyword = RandomKeywordLetters(random, trial % 4 == 0 ? 5 : 6);
    const std::string cipherText =
        *Encipher(prose.substr(random() % (prose.size() - 60), 60), keyword);
    const KeywordSearch found = SolveKeywordWithWords(cipherText, {});
    ASSERT_EQ(found.best.size(), 3u);
    right += Decipher(cipherText, found.best[0].letters) == Decipher(cipherText, keyword);
  }
  EXPECT_GE(right, kTrials - 2);  // quadgrams alone: 36 of these 40
}

}  // namespace
}  // namespace vantrel::breaking
