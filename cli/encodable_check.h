// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// RC4 Encipher refuses text holding characters outside windows-1252 and, like the window, then
// writes nothing. Regular files can be read twice, so they are checked whole before any output.
#pragma once

#include <optional>
#include <vector>

#include "cli/failure.h"

namespace vantrel::cli {

// For regular files open at `fds`, read in order as one text: reads each to the end and seeks back
// to where it stood. Nothing when the text is fine, or when one of them cannot be read twice (a
// pipe: the stream then stops at the first such character). The memory used does not grow with
// the number of characters the message names.
std::optional<Failure> CheckEncodable(const std::vector<int>& fds);

}  // namespace vantrel::cli
