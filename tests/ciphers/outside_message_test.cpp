// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// How both front ends name a character outside the set; each front end's own tests check the
// sentence around the names.
#include <gtest/gtest.h>

#include <string>

#include "ciphers/command/outside_message.h"

namespace vantrel {
namespace {

TEST(OutsideMessage, NamesEachCharacterSoItCanBeFound) {
  struct Case {
    const char* reason;
    char32_t character;
    bool visible;
    std::string name;
  };
  const Case cases[] = {
      {"two bytes of UTF-8, the number padded to four digits", 0x100, true,
       "\"\xC4\x80\" (U+0100)"},
      {"three bytes", 0x2713, true, "\"\xE2\x9C\x93\" (U+2713)"},
      {"four bytes, a number of five digits", 0x1F600, true, "\"\xF0\x9F\x98\x80\" (U+1F600)"},
      {"the largest character, six digits", 0x10FFFD, true, "\"\xF4\x8F\xBF\xBD\" (U+10FFFD)"},
      {"one that cannot be seen: its number alone", 0x200B, false, "U+200B"},
      {"a C1 control, upper-case digits", 0x9F, false, "U+009F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(NameOutsideCharacter(c.character, c.visible), c.name);
  }
}

}  // namespace
}  // namespace vantrel
