// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Short English texts written for these tests, apart from the corpus of the statistics table.
#pragma once

#include <string>

namespace vantrel::testing {

// 352 letters of plain modern prose.
extern const char kEnglishProse[];

// The first `count` letters of kEnglishProse, capitals, nothing else.
std::string ProseLetters(std::size_t count);

}  // namespace vantrel::testing
