// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The pieces behind what the program says: the one-line form of a message, and when a note on a
// hexadecimal text is due, checked against what the core's reader does with the same text.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ciphers/hex/hex_scan.h"
#include "cli/diagnostic.h"
#include "cli/hex_notes.h"

namespace vantrel::cli {
namespace {

TEST(Diagnostic, OneLineWithEveryControlCharacterEscaped) {
  struct Case {
    const char* reason;
    std::string message;
    std::string line;
  };
  const Case cases[] = {
      {"plain text unchanged", "Error in Hex string! (4 )", "Error in Hex string! (4 )"},
      {"line feed", "a\nb", "a\\nb"},
      {"carriage return", "a\rb", "a\\rb"},
      {"tab", "a\tb", "a\\tb"},
      {"a backslash, so escapes read back unambiguously", "a\\nb", "a\\\\nb"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"other C0 codes in two upper-case digits", "\x01\x1B\x1F", "\\x01\\x1B\\x1F"},
      {"delete", "\x7F", "\\x7F"},
      {"UTF-8 beyond ASCII unchanged", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(Diagnostic(c.message), "vantrel-cli: " + c.line + "\n");
  }
}

bool Digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
bool Lower(char c) { return c >= 'a' && c <= 'f'; }

// The lone-digit note is due exactly when the core's reader drops a last digit: a "0" added to
// such a text completes that digit's pair, so it decodes one more character. The lower-case note
// is due when a-f stands beside a digit, unless it is the last character (read as a digit then).
TEST(HexNotes, TheNotesAgreeWithTheCoreReaderInPiecesOfEverySplit) {
  std::mt19937 random(7);
  const std::string alphabet = "0123456789ABCDEF abcdefG\n&H-";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int n = 0; n < length; ++n) text += alphabet[random() % alphabet.size()];
    SCOPED_TRACE("\"" + text + "\"");
    const bool dropped =
        ScanHexPairs(text + "0").decoded.size() == ScanHexPairs(text).decoded.size() + 1;
    bool mixed = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
      const bool readAsDigit = i + 1 == text.size() && Digit(text[i - 1]);
      mixed |= (Lower(text[i - 1]) && Digit(text[i])) ||
               (Digit(text[i - 1]) && Lower(text[i]) && !readAsDigit);
    }
    // In pieces of every split, the same notes.
    for (std::size_t split = 0; split <= text.size(); ++split) {
      HexNotes notes;
      notes.Feed(std::string_view(text).substr(0, split));
      notes.Feed(std::string_view(text).substr(split, 1));  // a piece of one character
      notes.Feed(std::string_view(text).substr(std::min(split + 1, text.size())));
      bool lone = false;
      bool lower = false;
      for (const std::string& note : notes.Finish()) {
        lone |= note.starts_with("the last digit");
        lower |= note.starts_with("lower-case");
      }
      EXPECT_EQ(lone, dropped);
      EXPECT_EQ(lower, mixed);
    }
  }
}

}  // namespace
}  // namespace vantrel::cli
