// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/solve_report.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::cli {
namespace {

// The solvers' tables show the first line of each candidate's plain text on the terminal; a wrong
// key's text is noise and may hold any code.
TEST(FirstLine, ShowsOneVisibleLineOfAnyText) {
  struct Case {
    const char* why;
    std::string text;
    std::size_t width;
    std::string shown;
  };
  const Case cases[] = {
      {"ends at a line break of either kind", "Dear Ann,\r\nsee", 40, "Dear Ann,"},
      {"cut at the width, counted in characters", "caf\xC3\xA9 au lait", 4, "caf\xC3\xA9..."},
      {"a tab is a blank", "a\tb", 40, "a b"},
      {"ESC cannot start a terminal sequence", "\x1B[2Jx", 40, "\xE2\x90\x9B[2Jx"},
      {"NUL and BEL are shown, not sent", std::string("a\0\x07", 3), 40,
       "a\xE2\x90\x80\xE2\x90\x87"},
      {"DEL has its own picture", "a\x7F", 40, "a\xE2\x90\xA1"},
      {"a C1 control (CSI, U+009B) becomes U+FFFD",
       "a\xC2\x9B"
       "b",
       40,
       "a\xEF\xBF\xBD"
       "b"},
      {"other two-byte characters stay", "\xC2\xA9 1999", 40, "\xC2\xA9 1999"},
      {"a picture counts as one character", "\x1B\x1B\x1B", 2, "\xE2\x90\x9B\xE2\x90\x9B..."},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstLine(c.text, c.width), c.shown) << c.why;
}

}  // namespace
}  // namespace vantrel::cli
