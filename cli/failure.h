// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The one kind of error the command line reports: a sentence for standard error, then exit 1.
#pragma once

#include <string>

namespace vantrel::cli {

struct Failure {
  std::string message;  // one line, without the program name
};

}  // namespace vantrel::cli
