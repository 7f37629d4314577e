// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The keyword alphabet laid out for people learning the cipher.
#pragma once

#include <string>

#include "ciphers/keyword/keyword_alphabet.h"

namespace vantrel::cli {

// The keyword letters, the grid as filled (empty cells shown as "."), the order the columns are
// read in, and the plain-to-cipher mapping A..Z.
std::string AlphabetReport(const KeywordAlphabet& alphabet);

}  // namespace vantrel::cli
