// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The one text the cipher core hands the front ends for a keyword that yields too little.
#pragma once

#include <string_view>

namespace vantrel {

// Shown when the keyword text gives fewer than five usable characters, for the letter ciphers and
// RC4 alike.
inline constexpr std::string_view kKeywordWarning = "Keyword must have at least 5 unique letters.";
inline constexpr std::string_view kKeywordWarningTitle = "Warning";

}  // namespace vantrel
