// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The message of a command that refuses a text holding characters the set has no code for, in
// the one wording both front ends show. Its text is UTF-8, since it names characters no code can
// hold.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace vantrel {

// How many characters the message names before it stops listing.
inline constexpr std::size_t kOutsideNamedAtMost = 10;

// "\"Ω\" (U+03A9)", or just "U+200B" for a character that cannot be seen on its own.
std::string NameOutsideCharacter(char32_t character, bool visible);

// Whether a character can be seen on its own, for a front end without a Unicode database: false
// for the C1 controls, surrogates, private use, noncharacters, spaces and format characters.
bool VisibleOnItsOwn(char32_t character);

// `names` are the first few characters (NameOutsideCharacter), `more` says that others follow.
std::string OutsideCharactersMessage(std::span<const std::string> names, bool more);

}  // namespace vantrel
