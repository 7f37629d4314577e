// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// A code-to-code table applied to a run of codes: the loop that ROT13, upper-casing and the UTF-8
// mapper share.
#pragma once

#include <cstddef>

namespace vantrel::charset {

// out[k] = table[in[k]] for k below size; in and out may be the same.
void MapCodes(const unsigned char (&table)[256], const char* in, std::size_t size, char* out);

}  // namespace vantrel::charset
