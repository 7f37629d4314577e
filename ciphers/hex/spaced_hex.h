// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The spaced-hexadecimal text: two upper-case hexadecimal digits and one blank for every code,
// the last group included, so "abc" gives "61 62 63 ".
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

std::string SpacedHex(std::string_view codes);

// Appends the rendering of codes to out; pieces of a text render as the whole text would.
void SpacedHex(std::string_view codes, std::string& out);

}  // namespace vantrel
