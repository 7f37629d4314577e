// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/output_sink.h"

#include <algorithm>

#include "cli/fd_io.h"

namespace vantrel::cli {

std::size_t LineLength(std::size_t columns, std::size_t group) {
  return group == 0 ? 0 : columns / group * group;
}

std::optional<Failure> OutputSink::Put(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  any_ = true;
  last_ = bytes.back();
  return WriteAll(fd_, bytes);
}

std::optional<Failure> OutputSink::Write(std::string_view bytes) {
  if (lineLength_ == 0) return Put(bytes);
  broken_.clear();
  while (!bytes.empty()) {
    if (column_ == lineLength_) {
      broken_ += '\n';
      column_ = 0;
    }
    const std::size_t take = std::min(bytes.size(), lineLength_ - column_);
    broken_.append(bytes.substr(0, take));
    column_ += take;
    bytes.remove_prefix(take);
  }
  return Put(broken_);
}

std::optional<Failure> OutputSink::Finish() {
  // A wrapped output is lines, each ended by a line break; on a terminal any output is.
  if ((lineLength_ != 0 || terminal_) && any_ && last_ != '\n') return Put("\n");
  return std::nullopt;
}

}  // namespace vantrel::cli
