// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// UTF-8 and UTF-16 read and written by the book, with nothing shared with the core's character
// set code: a second opinion on what is well-formed and what it decodes to, for the tests and the
// fuzz targets.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

struct ReferenceUtf8 {
  std::vector<char32_t> chars;       // the characters before any ill-formed sequence
  std::vector<std::size_t> offsets;  // the byte offset of each
  std::optional<std::size_t> badAt;  // the offset of the first ill-formed or unfinished sequence
};

// Well-formed means the byte sequences of the Unicode standard's table of well-formed UTF-8: no
// overlong forms, no surrogates, nothing past U+10FFFF.
ReferenceUtf8 ReferenceDecodeUtf8(std::string_view bytes);

std::string ReferenceEncodeUtf8(const std::vector<char32_t>& chars);

// Surrogate pairs are joined; a surrogate without its partner stands for itself.
std::vector<char32_t> ReferenceDecodeUtf16(std::u16string_view units);

}  // namespace vantrel::testing
