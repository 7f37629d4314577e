// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// What the program says on standard error: one line per message, so scripts can read them.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::cli {

// "vantrel-cli: " and the message, with each control character written as an escape (\n, \r, \t,
// \\ for a backslash, \xHH for any other code below 32 and for 127), then a line break.
std::string Diagnostic(std::string_view message);

// Writes Diagnostic(message) to `err`; a failure to report has nowhere to go.
void Report(int err, std::string_view message);

// A remark that changes neither the output nor the exit status.
void Note(int err, std::string_view message);

}  // namespace vantrel::cli
