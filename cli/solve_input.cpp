// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/solve_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace vantrel::cli {
namespace {

std::optional<Failure> Append(int fd, const std::string& name, std::string& text) {
  char piece[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got == 0) return std::nullopt;
    if (got > 0) {
      text.append(piece, static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      return Failure{"cannot read " + name + ": " + std::strerror(errno)};
    }
  }
}

}  // namespace

std::variant<std::string, Failure> ReadOperands(const std::vector<std::string>& files, int in) {
  std::string text;
  if (files.empty()) {
    if (auto failure = Append(in, "standard input", text)) return *failure;
    return text;
  }
  for (const std::string& file : files) {
    if (file == "-") {
      if (auto failure = Append(in, "standard input", text)) return *failure;
      continue;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure{"cannot open " + file + ": " + std::strerror(errno)};
    auto failure = Append(fd, file, text);
    ::close(fd);
    if (failure) return *failure;
  }
  return text;
}

}  // namespace vantrel::cli
