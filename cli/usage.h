// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// What --help and --version print.
#pragma once

#include <string>

namespace vantrel::cli {

std::string HelpText();
std::string VersionText();

}  // namespace vantrel::cli
