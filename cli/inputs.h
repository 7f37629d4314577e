// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The input operands, read in order as one stream, as cat reads them: "-" is standard input, and
// no operand at all means standard input alone.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "cli/failure.h"

namespace vantrel::cli {

class Inputs {
 public:
  // Opens every operand at once, so a missing or unreadable file is named before anything is
  // read or written.
  static std::variant<Inputs, Failure> Open(const std::vector<std::string>& operands, int stdinFd);

  Inputs(Inputs&& other) noexcept;
  Inputs& operator=(Inputs&&) = delete;
  Inputs(const Inputs&) = delete;
  ~Inputs();

  // The next bytes of the stream, from the next file where one ends; 0 after the last.
  std::variant<std::size_t, Failure> ReadSome(char* buffer, std::size_t size);

  // The descriptors in order, each once; for a check that reads them before the stream does.
  std::vector<int> Descriptors() const;

 private:
  struct File {
    int fd;
    std::string name;  // empty for standard input
    bool owned;
  };
  Inputs() = default;

  std::vector<File> files_;
  std::size_t current_ = 0;
};

}  // namespace vantrel::cli
