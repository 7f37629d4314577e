// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The output as written: optionally broken into lines of whole groups (--wrap), and ended by a
// line break on a terminal so the prompt does not stick to it. Into a pipe or a file, without
// --wrap, the bytes pass unchanged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/failure.h"

namespace vantrel::cli {

class OutputSink {
 public:
  // `lineLength`: the bytes per line, a whole number of groups; 0 for no breaks.
  OutputSink(int fd, std::size_t lineLength, bool terminal)
      : fd_(fd), lineLength_(lineLength), terminal_(terminal) {}

  std::optional<Failure> Write(std::string_view bytes);

  // After the last Write: the line break that ends the last line, where one is due.
  std::optional<Failure> Finish();

 private:
  std::optional<Failure> Put(std::string_view bytes);

  int fd_;
  std::size_t lineLength_;
  bool terminal_;
  std::size_t column_ = 0;  // bytes of output on the current line
  bool any_ = false;
  char last_ = 0;
  std::string broken_;  // a piece with its line breaks
};

// The line length for --wrap `columns` over groups `group` bytes wide: as many whole groups as fit.
std::size_t LineLength(std::size_t columns, std::size_t group);

}  // namespace vantrel::cli
