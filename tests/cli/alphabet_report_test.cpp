// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/alphabet_report.h"

#include <gtest/gtest.h>

#include "run_cli.h"

namespace vantrel::cli {
namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Five letters give 5 columns by 6 rows, the last row holding the 26th letter alone; six give 6 by
// 5, the last row holding two. Worked by hand from the fill order: keyword, then the rest A..Z.
TEST(AlphabetReport, ShowsTheGridAsFilledWithItsEmptyCells) {
  const std::string five =
      AlphabetReport(*vantrel::MakeKeywordAlphabet("badge bad egg"));  // B A D G E
  EXPECT_TRUE(Has(five, "Keyword letters: BADGE\n"));
  EXPECT_TRUE(Has(five, "5 columns by 6 rows"));
  EXPECT_TRUE(Has(five, "  row 1       B A D G E\n"));
  EXPECT_TRUE(Has(five, "  row 2       C F H I J\n"));
  EXPECT_TRUE(Has(five, "  row 6       Z . . . .\n"));
  EXPECT_TRUE(Has(five, "Cipher alphabet: BCKPUZAFLQVDHMRWGINSXEJOTY\n"));

  const std::string six = AlphabetReport(*vantrel::MakeKeywordAlphabet("Keyword"));  // K E Y W O R
  EXPECT_TRUE(Has(six, "6 columns by 5 rows"));
  EXPECT_TRUE(Has(six, "       column 1 2 3 4 5 6\n"));
  EXPECT_TRUE(Has(six, "  row 5       X Z . . . .\n"));
  EXPECT_TRUE(Has(six, "Columns read in the order 1 2 3 4 5 6"));
}

TEST(AlphabetReport, MappingLinesPairEachPlainLetterWithItsCipherLetter) {
  const auto alphabet = *vantrel::MakeKeywordAlphabet("Keyword");
  const std::string report = AlphabetReport(alphabet);
  const auto plain = report.find("Plain: ");
  const auto cipher = report.find("Cipher: ");
  ASSERT_NE(plain, std::string::npos);
  ASSERT_NE(cipher, std::string::npos);
  // Column n of the one line stands over column n of the other.
  for (int n = 0; n < 26; ++n) {
    EXPECT_EQ(report[plain + 8 + 2 * n], 'A' + n);
    EXPECT_EQ(report[cipher + 8 + 2 * n], alphabet.cipherAlphabet[n]);
  }
}

TEST(AlphabetReport, TheCommandPrintsItAndReadsNoInput) {
  const auto run = testing::RunCli({{"alphabet", "-k", "Keyword"}, "ignored", {}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, AlphabetReport(*vantrel::MakeKeywordAlphabet("Keyword")));
}

}  // namespace
}  // namespace vantrel::cli
