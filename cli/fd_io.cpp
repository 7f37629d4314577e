#include "cli/fd_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace vantrel::cli {

std::variant<std::size_t, Failure> ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = read(fd, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR)
      return Failure{std::string("cannot read the input: ") + std::strerror(errno)};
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
      if (errno == EINTR) continue;
      return Failure{std::string("cannot write the output: ") + std::strerror(errno)};
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return std::nullopt;
}

}  // namespace vantrel::cli
