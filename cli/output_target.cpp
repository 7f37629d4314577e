// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/output_target.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace vantrel::cli {
namespace {

constexpr std::array<int, 4> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// The temporary file for the signal handler, which may only call async-signal-safe functions.
char pendingTemp[PATH_MAX + 32];

extern "C" void RemoveTempAndDie(int signal) {
  if (pendingTemp[0]) unlink(pendingTemp);
  std::signal(signal, SIG_DFL);
  raise(signal);
}

void Guard(const std::string& temp) {
  std::strncpy(pendingTemp, temp.c_str(), sizeof pendingTemp - 1);
  for (const int signal : kEndingSignals) {
    struct sigaction action {};
    action.sa_handler = RemoveTempAndDie;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

void Unguard() { pendingTemp[0] = 0; }

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

Failure CannotWrite(const std::string& path, int error) {
  return {"cannot write " + path + ": " + std::strerror(error)};
}

}  // namespace

std::variant<OutputTarget, Failure> OutputTarget::Open(const std::optional<std::string>& path,
                                                       int stdoutFd) {
  if (!path) return OutputTarget(stdoutFd, {}, {});
  std::string target = *path;
  struct stat info;
  const bool exists = stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) return CannotWrite(target, EISDIR);
  if (exists && !S_ISREG(info.st_mode)) {
    // A device or a pipe cannot be replaced by a file: write to it as it is.
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return CannotWrite(target, errno);
    return OutputTarget(fd, {}, {});
  }
  // A symbolic link keeps pointing where it did; its target gets the new contents.
  struct stat link;
  if (lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* real = realpath(target.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  if (exists && access(target.c_str(), W_OK) != 0) return CannotWrite(target, errno);
  std::string temp = FolderOf(target) + "/.vantrel-cli.XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    return Failure{"cannot create a temporary file beside " + target + ": " + std::strerror(errno)};
  }
  Guard(temp);
  // The new contents get the old file's permissions, or those a new file would get.
  fchmod(fd, exists ? (info.st_mode & 07777) : (0666 & ~CurrentUmask()));
  if (exists) (void)!fchown(fd, info.st_uid, info.st_gid);  // only root may give files away
  return OutputTarget(fd, std::move(target), std::move(temp));
}

OutputTarget::OutputTarget(OutputTarget&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), temp_(std::move(other.temp_)) {
  other.path_.clear();
  other.temp_.clear();
}

OutputTarget::~OutputTarget() { Abandon(); }

std::optional<Failure> OutputTarget::Commit() {
  if (temp_.empty()) return std::nullopt;
  int error = 0;
  if (fsync(fd_) != 0) error = errno;
  if (close(fd_) != 0 && !error) error = errno;
  fd_ = -1;
  if (!error && rename(temp_.c_str(), path_.c_str()) != 0) error = errno;
  if (error) {
    Abandon();
    return CannotWrite(path_, error);
  }
  temp_.clear();
  Unguard();
  return std::nullopt;
}

void OutputTarget::Abandon() {
  if (temp_.empty()) return;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  unlink(temp_.c_str());
  temp_.clear();
  Unguard();
}

}  // namespace vantrel::cli
