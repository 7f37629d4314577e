// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ciphers/keyword/keyword_alphabet.h"
#include "ciphers/keyword/keyword_cipher.h"

namespace vantrel {
namespace {

// The order, by 1-based position in filledAlphabet, in which the grid hands its letters to
// cipherAlphabet.
const std::vector<int> kFiveColumnOrder = {1,  6,  11, 16, 21, 26, 2,  7,  12, 17, 22, 3,  8,
                                           13, 18, 23, 4,  9,  14, 19, 24, 5,  10, 15, 20, 25};
const std::vector<int> kSixColumnOrder = {1,  7, 13, 19, 25, 2, 8,  14, 20, 26, 3,  9,  15,
                                          21, 4, 10, 16, 22, 5, 11, 17, 23, 6,  12, 18, 24};

TEST(MakeKeywordAlphabet, BuildsTheGridFromFiveOrSixKeywordLetters) {
  const struct {
    std::string keywordText;
    std::string letters;
    std::string filledAlphabet;
    int rows;
    const std::vector<int>& order;
    const char* why;
  } rows[] = {
      {"zebra", "ZEBRA", "ZEBRACDFGHIJKLMNOPQSTUVWXY", 6, kFiveColumnOrder,
       "five letters, lower case folded: 5 columns by 6 rows"},
      {"KEYWORD", "KEYWOR", "KEYWORABCDFGHIJLMNPQSTUVXZ", 5, kSixColumnOrder,
       "seven distinct letters: only the first six count, 6 columns by 5 rows"},
      {"Enter a keyword containing at least 5 unique letters.", "ENTRAK",
       "ENTRAKBCDFGHIJLMOPQSUVWXYZ", 5, kSixColumnOrder, "the start-up prompt is a usable keyword"},
      {"1 a-b-c-d!!e", "ABCDE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 6, kFiveColumnOrder,
       "digits, blanks and punctuation are passed over"},
  };
  for (const auto& row : rows) {
    const auto a = vantrel::MakeKeywordAlphabet(row.keywordText);
    ASSERT_TRUE(a) << row.why;
    EXPECT_EQ(a->letters, row.letters) << row.why;
    EXPECT_EQ(a->filledAlphabet, row.filledAlphabet) << row.why;
    EXPECT_EQ(a->letterCount, static_cast<int>(row.letters.size())) << row.why;
    EXPECT_EQ(a->columns, a->letterCount) << row.why;
    EXPECT_EQ(a->rows, row.rows) << row.why;
    std::string expected;
    for (int position : row.order) expected += row.filledAlphabet[position - 1];
    EXPECT_EQ(a->cipherAlphabet, expected) << row.why;
    for (int n = 0; n < 26; ++n) {
      EXPECT_EQ(a->plainToCipher[n], a->cipherAlphabet[n]) << row.why;
      EXPECT_EQ(a->cipherToPlain[a->plainToCipher[n] - 'A'], 'A' + n) << row.why;
      EXPECT_EQ(a->inKeyword[n], row.letters.find(char('A' + n)) != std::string::npos);
    }
  }
}

TEST(MakeKeywordAlphabet, LeavesTheCellsPastTheTwentySixthLetterEmpty) {
  const auto five = vantrel::MakeKeywordAlphabet("ZEBRA");
  ASSERT_TRUE(five);
  EXPECT_EQ(five->grid[5][0], 'Y');  // row 6 holds only the 26th letter
  for (int column = 1; column < 6; ++column) EXPECT_EQ(five->grid[5][column], '\0');
  const auto six = vantrel::MakeKeywordAlphabet("KEYWOR");
  ASSERT_TRUE(six);
  EXPECT_EQ(six->grid[4][0], 'X');
  EXPECT_EQ(six->grid[4][1], 'Z');
  for (int column = 2; column < 6; ++column) EXPECT_EQ(six->grid[4][column], '\0');
  for (int column = 0; column < 6; ++column) EXPECT_EQ(six->grid[5][column], '\0');
}

TEST(MakeKeywordAlphabet, RefusesFewerThanFiveDistinctLetters) {
  const struct {
    std::string keywordText;
    const char* why;
  } rows[] = {
      {"", "empty"},
      {"12345 !?", "digits, blanks and punctuation only"},
      {"aaaaaaaaaaaaaaaa", "one letter repeated"},
      {"abcdABCDabcd", "four letters in both cases"},
      {"\xC9\xC0\xC8\xD4\xDB\xE9", "accented letters never count"},
      {"abcd\xE9", "four letters and an accented one"},
  };
  for (const auto& row : rows)
    EXPECT_FALSE(vantrel::MakeKeywordAlphabet(row.keywordText)) << row.why;
}

TEST(MakeKeywordAlphabet, TextsWithTheSameKeywordLettersGiveTheSameTables) {
  const auto reference = vantrel::MakeKeywordAlphabet("KEYWOR");
  ASSERT_TRUE(reference);
  for (const char* text :
       {"keywor", "KkEeYyWwOoRr", "K-E Y:W1O2R", "KEYWORD AND MORE", "kEyWoRz"}) {
    const auto other = vantrel::MakeKeywordAlphabet(text);
    ASSERT_TRUE(other) << text;
    EXPECT_EQ(other->cipherAlphabet, reference->cipherAlphabet) << text;
    EXPECT_EQ(other->grid, reference->grid) << text;
  }
}

TEST(KeywordCipher, EncipherWritesCapitalsInGroupsOfFive) {
  // ZEBRA gives the cipher alphabet ZCINTYEDJOUBFKPVRGLQWAHMSX.
  const struct {
    std::string text;
    std::string enciphered;
    const char* why;
  } rows[] = {
      {"", "", "nothing in, nothing out"},
      {"HELLO", "DTBBP ", "five letters: one group and its blank"},
      {"hello", "DTBBP ", "lower case counts as capitals"},
      {"he llo wo", "DTBBP HP", "seven letters: no blank after the unfinished group"},
      {"ABCDEFGHIJ", "ZCINT YEDJO ", "ten letters: both groups end with a blank"},
      {"12 ,.!\t", "", "no letters at all"},
      {"HE\nL\r\nLO", "DTBBP ", "line breaks are dropped: one line out"},
      {"\xC9t\xE9", "Q", "accented letters are dropped, also once upper-cased"},
      {std::string("A\0B", 3), "ZC", "code 0 is dropped like any non-letter"},
  };
  for (const auto& row : rows) EXPECT_EQ(Encipher(row.text, "ZEBRA"), row.enciphered) << row.why;
}

TEST(KeywordCipher, DecipherKeepsBlanksAndDropsTheRest) {
  const struct {
    std::string text;
    std::string deciphered;
    const char* why;
  } rows[] = {
      {"", "", "nothing in, nothing out"},
      {"DTBBP ", "HELLO ", "a group and its blank"},
      {"  dt bbp  ", "  HE LLO  ", "leading, inner, repeated and trailing blanks kept one for one"},
      {"12,\t\n", "", "no letters, no blanks"},
      {" ,, ", "  ", "blanks only survive"},
  };
  for (const auto& row : rows) EXPECT_EQ(Decipher(row.text, "ZEBRA"), row.deciphered) << row.why;
}

TEST(KeywordCipher, DecipherUndoesEncipherUpToCaseAndGrouping) {
  std::string text;
  for (int n = 0; n < 256; ++n) text += static_cast<char>(n);
  text += "The quick brown fox jumps over the lazy dog";
  for (const char* keyword : {"ZEBRA", "KEYWORD", "Enter a keyword containing"}) {
    const auto enciphered = Encipher(text, keyword);
    ASSERT_TRUE(enciphered);
    std::string letters;
    for (char c : text) {
      const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
      if (upper >= 'A' && upper <= 'Z') letters += upper;
    }
    std::string grouped;
    for (std::size_t n = 0; n < letters.size(); ++n) {
      grouped += letters[n];
      if (n % 5 == 4) grouped += ' ';
    }
    EXPECT_EQ(Decipher(*enciphered, keyword), grouped) << keyword;
  }
}

TEST(KeywordCipher, ShortKeywordGivesNoOutput) {
  EXPECT_FALSE(Encipher("HELLO", "abcd"));
  EXPECT_FALSE(Decipher("HELLO", ""));
}

TEST(KeywordCipher, TheGroupCountCarriesAcrossPieces) {
  const auto alphabet = vantrel::MakeKeywordAlphabet("ZEBRA");
  ASSERT_TRUE(alphabet);
  KeywordEncipherStream stream(*alphabet);
  std::string out;
  for (const char* piece : {"HE", "", "L", "L-O", "ABC"}) stream.Feed(piece, out);
  EXPECT_EQ(out, "DTBBP ZCI");
}

}  // namespace
}  // namespace vantrel
