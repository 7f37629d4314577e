// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Where the output goes: standard output, or with -o a temporary file beside the named one that
// takes its name only when the command succeeded, so a failure leaves the file as it was.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "cli/failure.h"

namespace vantrel::cli {

class OutputTarget {
 public:
  // Standard output when `path` is empty. The temporary file exists from here on; it is removed
  // by Abandon, by the destructor and by SIGINT, SIGTERM, SIGHUP and SIGPIPE.
  static std::variant<OutputTarget, Failure> Open(const std::optional<std::string>& path,
                                                  int stdoutFd);

  OutputTarget(OutputTarget&& other) noexcept;
  OutputTarget& operator=(OutputTarget&&) = delete;
  OutputTarget(const OutputTarget&) = delete;
  ~OutputTarget();

  int fd() const { return fd_; }
  bool IsFile() const { return !path_.empty(); }

  // The file takes its name; nothing for standard output.
  std::optional<Failure> Commit();

 private:
  OutputTarget(int fd, std::string path, std::string temp)
      : fd_(fd), path_(std::move(path)), temp_(std::move(temp)) {}
  void Abandon();

  int fd_;
  std::string path_;  // the file to replace; empty for standard output
  std::string temp_;  // the temporary file while it waits
};

}  // namespace vantrel::cli
