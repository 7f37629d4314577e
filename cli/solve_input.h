// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The input of the solvers: the FILE operands one after the other, or standard input.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/failure.h"

namespace vantrel::cli {

// The bytes of every file in order; "-" and an empty list read `in`.
std::variant<std::string, Failure> ReadOperands(const std::vector<std::string>& files, int in);

}  // namespace vantrel::cli
