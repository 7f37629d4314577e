// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/encodable_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "ciphers/charset/utf8.h"
#include "ciphers/charset/utf8_stream.h"
#include "ciphers/command/outside_message.h"
#include "cli/fd_io.h"
#include "cli/transcoder.h"

namespace vantrel::cli {
namespace {

constexpr char32_t kCharacters = 0x110000;

std::size_t Utf8Length(char32_t c) {
  char bytes[4];
  return static_cast<std::size_t>(charset::EncodeUtf8(c, bytes));
}

// The characters without a code, each counted once: the first few kept to be named, the others
// only marked in a bit set of every Unicode character (136 KiB, whatever the input).
class OutsideList {
 public:
  void Add(char32_t c) {
    if (seen_.empty()) seen_.resize(kCharacters);
    if (seen_[c]) return;
    seen_[c] = true;
    if (named_.size() < kOutsideNamedAtMost) {
      named_.push_back(c);
    } else {
      ++more_;
    }
  }
  bool Empty() const { return named_.empty(); }
  std::string Names() const {
    std::string text;
    for (std::size_t n = 0; n < named_.size(); ++n) {
      text += (n ? ", " : "") + NameOutsideCharacter(named_[n], true);
    }
    if (more_) text += " and " + std::to_string(more_) + " other characters";
    return text;
  }

 private:
  std::vector<bool> seen_;
  std::vector<char32_t> named_;
  std::size_t more_ = 0;
};

// The UTF-8 decoding of the whole text, noting each character without a code and going on past it.
class Scan {
 public:
  // False once the text is no valid UTF-8.
  bool Feed(std::string_view piece) {
    while (!piece.empty()) {
      codes_.clear();
      const auto status = decoder_->Feed(piece, codes_);
      offset_ += piece.size();
      if (status == charset::Utf8Status::kOk) return true;
      if (status == charset::Utf8Status::kInvalid) return Invalid();
      // Stopped before a character without a code: a fresh decoder goes on after it.
      const char32_t c = decoder_->Stopped();
      outside_.Add(c);
      const std::uint64_t resume = base_ + decoder_->StopOffset() + Utf8Length(c);
      piece.remove_prefix(piece.size() - (offset_ - resume));
      offset_ = resume;
      base_ = resume;
      decoder_ = std::make_unique<charset::Utf8Decoder>(charset::Outside::kStop);
    }
    return true;
  }
  bool Finish() { return decoder_->Finish() == charset::Utf8Status::kOk || Invalid(); }
  std::uint64_t InvalidAt() const { return invalidAt_; }
  const OutsideList& Outside() const { return outside_; }

 private:
  bool Invalid() {
    invalidAt_ = base_ + decoder_->StopOffset();
    return false;
  }
  std::unique_ptr<charset::Utf8Decoder> decoder_ =
      std::make_unique<charset::Utf8Decoder>(charset::Outside::kStop);
  std::string codes_;
  std::uint64_t offset_ = 0;  // bytes fed so far
  std::uint64_t base_ = 0;    // where the current decoder began
  std::uint64_t invalidAt_ = 0;
  OutsideList outside_;
};

}  // namespace

std::optional<Failure> CheckEncodable(const std::vector<int>& fds) {
  std::vector<off_t> starts;
  for (const int fd : fds) {
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const off_t start = lseek(fd, 0, SEEK_CUR);
    if (start < 0) return std::nullopt;
    starts.push_back(start);
  }

  Scan scan;
  const auto piece = std::make_unique<char[]>(kPiece);
  bool valid = true;
  for (std::size_t n = 0; n < fds.size() && valid; ++n) {
    for (;;) {
      auto got = ReadSome(fds[n], piece.get(), kPiece);
      if (auto* failure = std::get_if<Failure>(&got)) return *failure;
      const std::size_t size = std::get<std::size_t>(got);
      if (size == 0) break;
      if (!(valid = scan.Feed({piece.get(), size}))) break;
    }
  }
  if (valid) valid = scan.Finish();
  if (!valid) return NotUtf8(scan.InvalidAt());
  if (!scan.Outside().Empty()) {
    return NotEncodable(scan.Outside().Names(), "nothing was enciphered");
  }
  for (std::size_t n = 0; n < fds.size(); ++n) {
    if (lseek(fds[n], starts[n], SEEK_SET) != starts[n]) {
      return Failure{"cannot go back to the start of the input after checking it"};
    }
  }
  return std::nullopt;
}

}  // namespace vantrel::cli
