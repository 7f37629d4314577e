// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The RC4 key taken from the keyword text: its first five ASCII letters or digits, in order, with
// their case and their repetitions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

inline constexpr std::size_t kRC4KeyLength = 5;

// Nothing when the text holds fewer than five such characters.
std::optional<std::string> PickRC4Key(std::string_view keywordText);

}  // namespace vantrel
