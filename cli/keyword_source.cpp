// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/keyword_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "ciphers/charset/windows1252.h"
#include "cli/fd_io.h"

namespace vantrel::cli {
namespace {

// A keyword line longer than this is refused: a file without a line break (/dev/zero) is not read
// on and on.
constexpr std::size_t kLongestLine = 1 << 20;

// Whether reading `fd` ahead could take bytes from another reader: a pipe or socket (/dev/stdin
// from a pipe, a named pipe), or a device that is standard input itself. A regular file opened by
// name has an offset of its own.
bool Shared(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return true;
  if (S_ISREG(info.st_mode)) return false;
  if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return true;
  struct stat in;
  return fstat(STDIN_FILENO, &in) == 0 && in.st_dev == info.st_dev && in.st_ino == info.st_ino;
}

// The first line of `fd`, without its line break; a shared one is read a byte at a time and never
// past the line break.
std::variant<std::string, Failure> FirstLine(int fd, const std::string& path) {
  const bool regular = !Shared(fd);
  char buffer[4096];
  std::string line;
  for (;;) {
    auto got = ReadSome(fd, buffer, regular ? sizeof buffer : 1, "keyword file " + path);
    if (auto* failure = std::get_if<Failure>(&got)) return *failure;
    const std::string_view piece(buffer, std::get<std::size_t>(got));
    const std::size_t end = piece.find('\n');
    const std::size_t take = std::min(piece.size(), end);
    if (line.size() + take > kLongestLine) {
      return Failure{"the first line of keyword file " + path + " is longer than 1 MiB"};
    }
    line.append(piece.substr(0, take));
    if (piece.empty() || end != std::string_view::npos) break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::variant<std::string, Failure> FirstLine(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failure{"cannot open keyword file " + path + ": " + std::strerror(errno)};
  auto line = FirstLine(fd, path);
  close(fd);
  return line;
}

}  // namespace

std::variant<std::string, Failure> KeywordCodes(const Options& options, const char* environment) {
  std::string text;
  if (options.keyword) {
    text = *options.keyword;
  } else if (options.keywordFile) {
    auto line = FirstLine(*options.keywordFile);
    if (auto* failure = std::get_if<Failure>(&line)) return *failure;
    text = std::move(std::get<std::string>(line));
  } else if (environment) {
    text = environment;
  } else {
    return Failure{std::string(NameOf(options.command)) +
                   " needs a keyword: give -k TEXT or --keyword-file FILE, or set " +
                   kKeywordVariable};
  }
  if (options.raw) return text;
  auto decoded = charset::FromUtf8(text);
  if (!decoded) return Failure{"the keyword is not valid UTF-8"};
  return std::move(decoded->codes);
}

}  // namespace vantrel::cli
