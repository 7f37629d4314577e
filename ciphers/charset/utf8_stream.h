// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// UTF-8 text read and written a piece at a time, so a character may be split across pieces. The
// whole-text conversions of windows1252.h are built on these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vantrel::charset {

// What the decoder does with a character the set has no code for.
enum class Outside {
  kReplace,  // write kReplacement in its place
  kStop,     // stop before it, so that nothing of it or after it is written
};

enum class Utf8Status { kOk, kInvalid, kOutside };

class Utf8Decoder {
 public:
  explicit Utf8Decoder(Outside policy = Outside::kReplace) : policy_(policy) {}

  // Appends the codes of the complete characters of `bytes` to `codes`; an unfinished sequence at
  // the end waits for the next piece. With `outside` given, each character without a code is listed
  // there on its first appearance in the whole stream. After kInvalid or kOutside the decoder takes
  // nothing more.
  Utf8Status Feed(std::string_view bytes, std::string& codes,
                  std::vector<char32_t>* outside = nullptr);

  // As Feed, without the copy where it can: a piece of ASCII alone, with no sequence pending, is
  // its own codes and is returned as it stands; otherwise `buffer` is cleared, receives the codes
  // and is returned. Characters without a code are not listed.
  struct Piece {
    std::string_view codes;
    Utf8Status status;
  };
  Piece Decode(std::string_view bytes, std::string& buffer);

  // kInvalid when the stream ended inside a sequence.
  Utf8Status Finish();

  // Where the stream stopped: the offset of the first byte of the invalid sequence, or of the
  // character without a code (Stopped()).
  std::uint64_t StopOffset() const { return stopOffset_; }
  char32_t Stopped() const { return stopped_; }

 private:
  friend class Utf8Mapper;
  // The decoding proper, shared with Utf8Mapper; Sink takes ASCII runs, codes and outside
  // characters.
  template <class Sink>
  Utf8Status Run(std::string_view bytes, Sink& sink);
  Utf8Status Stop(Utf8Status status, std::uint64_t offset, char32_t character = 0);

  Outside policy_;
  Utf8Status status_ = Utf8Status::kOk;
  unsigned char pending_[4] = {};  // the start of a sequence split across pieces
  int pendingSize_ = 0;
  std::uint64_t pendingOffset_ = 0;
  std::uint64_t offset_ = 0;  // bytes of the stream before the current piece
  std::uint64_t stopOffset_ = 0;
  char32_t stopped_ = 0;
  std::unordered_set<char32_t> seenOutside_;  // for listing each outside character once
};

// Applies a code-to-code table to UTF-8 text and writes UTF-8, passing characters the set has no
// code for through unchanged: the streamed form of MapUtf16.
class Utf8Mapper {
 public:
  explicit Utf8Mapper(const unsigned char (&table)[256]) : table_(table) {}
  Utf8Status Feed(std::string_view bytes, std::string& out);
  Utf8Status Finish() { return decoder_.Finish(); }
  std::uint64_t StopOffset() const { return decoder_.StopOffset(); }

 private:
  const unsigned char (&table_)[256];
  Utf8Decoder decoder_;
};

// Appends the UTF-8 text of `codes` to `out`.
void ToUtf8(std::string_view codes, std::string& out);

}  // namespace vantrel::charset
