// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/command/outside_message.h"

#include <cstdio>

#include "ciphers/charset/utf8.h"

namespace vantrel {

std::string NameOutsideCharacter(char32_t character, bool visible) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(character));
  if (!visible) return number;
  std::string name = "\"";
  charset::AppendUtf8(character, name);
  return name + "\" (" + number + ")";
}

}  // namespace vantrel
