// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/inputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "cli/fd_io.h"

namespace vantrel::cli {

std::variant<Inputs, Failure> Inputs::Open(const std::vector<std::string>& operands, int stdinFd) {
  Inputs inputs;
  if (operands.empty()) inputs.files_.push_back({stdinFd, {}, false});
  for (const std::string& name : operands) {
    if (name == "-") {
      inputs.files_.push_back({stdinFd, {}, false});
      continue;
    }
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure{"cannot open " + name + ": " + std::strerror(errno)};
    inputs.files_.push_back({fd, name, true});
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      return Failure{"cannot read " + name + ": " + std::strerror(EISDIR)};
    }
  }
  return inputs;
}

Inputs::Inputs(Inputs&& other) noexcept
    : files_(std::move(other.files_)), current_(other.current_) {
  other.files_.clear();
}

Inputs::~Inputs() {
  for (const File& file : files_) {
    if (file.owned) close(file.fd);
  }
}

std::variant<std::size_t, Failure> Inputs::ReadSome(char* buffer, std::size_t size) {
  while (current_ < files_.size()) {
    const File& file = files_[current_];
    auto got = cli::ReadSome(file.fd, buffer, size, file.name.empty() ? "the input" : file.name);
    if (std::holds_alternative<Failure>(got) || std::get<std::size_t>(got) > 0) return got;
    ++current_;
  }
  return std::size_t{0};
}

std::vector<int> Inputs::Descriptors() const {
  // Only standard input can be named twice: every file has its own descriptor.
  std::vector<int> fds;
  bool stdinListed = false;
  for (const File& file : files_) {
    if (!file.owned && std::exchange(stdinListed, true)) continue;
    fds.push_back(file.fd);
  }
  return fds;
}

}  // namespace vantrel::cli
