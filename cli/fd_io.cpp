// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/fd_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace vantrel::cli {
namespace {

// After EAGAIN: true once `fd` is ready for `events`, false (errno set) when poll itself failed.
bool AwaitReady(int fd, short events) {
  pollfd entry{fd, events, 0};
  for (;;) {
    if (poll(&entry, 1, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

std::variant<std::size_t, Failure> ReadSome(int fd, char* buffer, std::size_t size,
                                            std::string_view what) {
  for (;;) {
    const ssize_t got = read(fd, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EINTR || (WouldBlock(errno) && AwaitReady(fd, POLLIN))) continue;
    return Failure{"cannot read " + std::string(what) + ": " + std::strerror(errno)};
  }
}

void WidenPipe([[maybe_unused]] int fd) {
#ifdef F_SETPIPE_SZ  // Linux only
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode)) fcntl(fd, F_SETPIPE_SZ, 1 << 20);
#endif
}

std::optional<Failure> WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR || (WouldBlock(errno) && AwaitReady(fd, POLLOUT))) continue;
      return Failure{std::string("cannot write the output: ") + std::strerror(errno)};
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return std::nullopt;
}

}  // namespace vantrel::cli
