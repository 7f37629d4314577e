// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Test-side Unicode helpers: conversions between UTF-8 and UTF-16 by the reference transcription
// (unicode_reference.h), independent of the core, random texts, and random ways of cutting a text
// into pieces.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

// The UTF-8 must be well-formed (a test that breaks this stops at once); a lone surrogate in the
// UTF-16 is written as its own three bytes.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// UTF-8 text mixing ASCII, Latin-1, the windows-1252 specials (€, Š, …), characters outside the
// set (Ω, ✓) and ones beyond U+FFFF (😀).
std::string RandomUtf8(std::mt19937& rng, std::size_t characters);
std::string RandomBytes(std::mt19937& rng, std::size_t size);
// Digits, lower-case digits, blanks, "&H", dashes and line breaks: every path of the hex scan.
std::string RandomHexish(std::mt19937& rng, std::size_t size);

// Consecutive pieces covering `text`, empty ones included, none longer than `longest`.
std::vector<std::string_view> Chop(std::string_view text, std::mt19937& rng, std::size_t longest);

// The seed of a randomised test: VANTREL_TEST_SEED when set, else a fixed one.
std::uint32_t BaseSeed();

}  // namespace vantrel::testing
