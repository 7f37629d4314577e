// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/command/outside_message.h"

#include <cstdio>

#include "ciphers/charset/utf8.h"

namespace vantrel {
namespace {

struct Range {
  char32_t first, last;
};

// Spaces and format characters above U+00FF, from the Unicode character database.
constexpr Range kUnseen[] = {
    {0x061C, 0x061C},   {0x0600, 0x0605},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180E, 0x180E},
    {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},
    {0x3000, 0x3000},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

}  // namespace

bool VisibleOnItsOwn(char32_t c) {
  if ((c >= 0x80 && c <= 0x9F) || charset::IsSurrogate(c) || (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000) return false;
  if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return false;
  for (const Range& range : kUnseen) {
    if (c >= range.first && c <= range.last) return false;
  }
  return true;
}

std::string NameOutsideCharacter(char32_t character, bool visible) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(character));
  if (!visible) return number;
  std::string name = "\"";
  charset::AppendUtf8(character, name);
  return name + "\" (" + number + ")";
}

std::string OutsideCharactersMessage(std::span<const std::string> names, bool more) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  if (more) list += ", ...";
  return "RC4 Encipher works on the Windows-1252 characters only, and the input holds others: " +
         list + ". Nothing was enciphered.";
}

}  // namespace vantrel
