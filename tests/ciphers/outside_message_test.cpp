// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The message both front ends show for characters outside the set, and how it names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ciphers/command/outside_message.h"

namespace vantrel {
namespace {

TEST(OutsideMessage, NamesEachCharacterSoItCanBeFound) {
  struct Case {
    const char* reason;
    char32_t character;
    std::string name;
  };
  const Case cases[] = {
      {"two bytes of UTF-8", 0x3A9, "\"\xCE\xA9\" (U+03A9)"},
      {"three bytes", 0x2713, "\"\xE2\x9C\x93\" (U+2713)"},
      {"four bytes, a number of five digits", 0x1F600, "\"\xF0\x9F\x98\x80\" (U+1F600)"},
      {"a C1 control the set has no code for", 0x80, "U+0080"},
      {"a zero-width space", 0x200B, "U+200B"},
      {"an ideographic space", 0x3000, "U+3000"},
      {"a byte order mark", 0xFEFF, "U+FEFF"},
      {"a lone surrogate, from UTF-16", 0xD800, "U+D800"},
      {"private use", 0xE000, "U+E000"},
      {"a noncharacter", 0xFFFE, "U+FFFE"},
      {"a letter just past a format range", 0x2010, "\"\xE2\x80\x90\" (U+2010)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(NameOutsideCharacter(c.character, VisibleOnItsOwn(c.character)), c.name);
  }
}

TEST(OutsideMessage, ListsTheNamesThenMarksTheRest) {
  struct Case {
    const char* reason;
    std::vector<std::string> names;
    bool more;
    std::string list;
  };
  const Case cases[] = {
      {"one character", {"U+200B"}, false, "U+200B"},
      {"several, in their order", {"\"a\" (U+0100)", "U+200B"}, false, "\"a\" (U+0100), U+200B"},
      {"more than can be named", {"U+0100"}, true, "U+0100, ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(OutsideCharactersMessage(c.names, c.more),
              "RC4 Encipher works on the Windows-1252 characters only, and the input holds "
              "others: " +
                  c.list + ". Nothing was enciphered.");
  }
}

}  // namespace
}  // namespace vantrel
