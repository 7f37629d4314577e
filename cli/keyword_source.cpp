#include "cli/keyword_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "ciphers/charset/windows1252.h"

namespace vantrel::cli {
namespace {

std::variant<std::string, Failure> FirstLine(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return Failure{"cannot open keyword file " + path + ": " + std::strerror(errno)};
  std::string line;
  int c;
  while ((c = std::getc(file)) != EOF && c != '\n') line += static_cast<char>(c);
  const bool failed = std::ferror(file);
  const int error = errno;  // before fclose can change it
  std::fclose(file);
  if (failed) return Failure{"cannot read keyword file " + path + ": " + std::strerror(error)};
  if (!line.empty() && line.back() == '\r') line.pop_back();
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
