// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// ROT13 of the upper-cased text: A-Z turn by 13 places, every other code stays as upper-casing
// left it. Its own inverse up to the upper-casing.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The code each code becomes; front ends apply it to text whose characters they cannot encode.
const unsigned char (&Rot13Table())[256];

std::string ROT13(std::string_view text);

// For text in pieces: ROT13 keeps no state, so each piece is transformed on its own.
void ROT13(std::string_view text, std::string& out);

}  // namespace vantrel
