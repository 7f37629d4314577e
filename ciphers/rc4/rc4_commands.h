// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The two RC4 commands. RC4 Encipher takes the key first, then enciphers and writes spaced
// hexadecimal; RC4 Decipher scans the whole hexadecimal text first, then takes the key, so every
// bad pair is reported before a short keyword is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ciphers/hex/hex_number.h"

namespace vantrel {

// Nothing when the keyword text yields no five-character key.
std::optional<std::string> RC4Encipher(std::string_view text, std::string_view keywordText);

struct RC4Deciphered {
  std::vector<BadHexPair> badPairs;   // reported first, in the order of the text
  std::optional<std::string> output;  // nothing when the keyword text yields no key
};

RC4Deciphered RC4Decipher(std::string_view hexText, std::string_view keywordText);

}  // namespace vantrel
