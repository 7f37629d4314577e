// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Short English texts written for these tests, apart from the corpus of the statistics table,
// and random keys to encipher them with.
#pragma once

#include <random>
#include <string>

namespace vantrel::testing {

// 352 letters of plain modern prose.
extern const char kEnglishProse[];

// The first `count` letters of kEnglishProse, capitals, nothing else.
std::string ProseLetters(std::size_t count);

// `length` distinct capitals drawn at random: the keyword letters of a random key.
std::string RandomKeywordLetters(std::mt19937& random, std::size_t length);

}  // namespace vantrel::testing
