// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// How both front ends name a character the set has no code for when RC4 Encipher refuses a text.
// The sentence around the names is each front end's own: the command line's points to --raw and
// counts what it does not name, the window's lists in a message box. The names are UTF-8, since
// they show characters no code can hold.
#pragma once

#include <cstddef>
#include <string>

namespace vantrel {

// How many characters a message names before it stops listing.
inline constexpr std::size_t kOutsideNamedAtMost = 10;

// "\"Ω\" (U+03A9)", or just "U+200B" when `visible` is false: a character that cannot be seen on
// its own is named by its number alone.
std::string NameOutsideCharacter(char32_t character, bool visible);

}  // namespace vantrel
