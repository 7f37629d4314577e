#include "cli/encodable_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "ciphers/charset/utf8_stream.h"
#include "cli/fd_io.h"
#include "cli/transcoder.h"

namespace vantrel::cli {
namespace {

constexpr std::size_t kPiece = 64 * 1024;
constexpr std::size_t kNamedAtMost = 10;

}  // namespace

std::optional<Failure> CheckEncodable(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const off_t start = lseek(fd, 0, SEEK_CUR);
  if (start < 0) return std::nullopt;

  charset::Utf8Decoder decoder;
  std::vector<char32_t> outside;
  const auto piece = std::make_unique<char[]>(kPiece);
  std::string codes;
  codes.reserve(kPiece);
  charset::Utf8Status status = charset::Utf8Status::kOk;
  for (;;) {
    auto got = ReadSome(fd, piece.get(), kPiece);
    if (auto* failure = std::get_if<Failure>(&got)) return *failure;
    const std::size_t size = std::get<std::size_t>(got);
    if (size == 0) {
      status = decoder.Finish();
      break;
    }
    codes.clear();
    if ((status = decoder.Feed({piece.get(), size}, codes, &outside)) != charset::Utf8Status::kOk) {
      break;
    }
  }
  if (status == charset::Utf8Status::kInvalid) {
    return NotUtf8(decoder.StopOffset());
  }
  if (!outside.empty()) {
    std::string named;
    for (std::size_t n = 0; n < outside.size() && n < kNamedAtMost; ++n) {
      named += (n ? ", " : "") + Describe(outside[n]);
    }
    if (outside.size() > kNamedAtMost) {
      named += " and " + std::to_string(outside.size() - kNamedAtMost) + " more";
    }
    return NotEncodable(named, "nothing was enciphered");
  }
  if (lseek(fd, start, SEEK_SET) != start) {
    return Failure{"cannot go back to the start of the input after checking it"};
  }
  return std::nullopt;
}

}  // namespace vantrel::cli
