// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The tolerant hexadecimal scan written out step by step, position by position from 1, as a
// second opinion on the table-driven scanner of the core, for the tests and the fuzz targets.
#pragma once

#include <string_view>

#include "ciphers/hex/hex_scan.h"

namespace vantrel::testing {

ScannedHex ReferenceScanHexPairs(std::string_view text);

}  // namespace vantrel::testing
