// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/charset/utf8_stream.h"

#include "ciphers/large_buffer.h"

#include <cstring>

#include "ciphers/charset/map_codes.h"
#include "ciphers/charset/utf8.h"
#include "ciphers/charset/windows1252.h"

namespace vantrel::charset {
namespace {

// The length of the sequence a lead byte starts, or 0 when the byte starts none. Leads that can
// only start an overlong form or a value past U+10FFFF are caught once the value is known.
constexpr int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

bool DecodeSequence(const unsigned char* p, int length, char32_t& c) {
  static constexpr unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  c = p[0] & kLeadMask[length];
  for (int k = 1; k < length; ++k) {
    if ((p[k] & 0xC0) != 0x80) return false;
    c = (c << 6) | (p[k] & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  return c >= kLeast[length] && !IsSurrogate(c) && c <= 0x10FFFF;
}

bool AllAscii(const unsigned char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return (word & 0x8080808080808080u) == 0;
}

// The UTF-8 form of each code, padded to four bytes so it can be stored in one move.
struct Utf8Forms {
  unsigned char bytes[256][4];
  unsigned char length[256];
  Utf8Forms() {
    for (unsigned code = 0; code < 256; ++code) {
      const char32_t c = CharOf(static_cast<unsigned char>(code));
      unsigned char* b = bytes[code];
      b[0] = b[1] = b[2] = b[3] = 0;
      length[code] = static_cast<unsigned char>(EncodeUtf8(c, reinterpret_cast<char*>(b)));
    }
  }
};

// Built on first use, so that no other static initialiser can meet it unbuilt.
const Utf8Forms& Forms() {
  static const Utf8Forms forms;
  return forms;
}

char* PutCode(char* dst, const Utf8Forms& forms, unsigned char code) {
  std::memcpy(dst, forms.bytes[code], 4);
  return dst + forms.length[code];
}

struct CodesSink {
  std::string& codes;
  std::vector<char32_t>* outside;
  std::unordered_set<char32_t>& seen;
  void Ascii(const unsigned char* p, std::size_t n) {
    codes.append(reinterpret_cast<const char*>(p), n);
  }
  void Code(unsigned char code) { codes += static_cast<char>(code); }
  void Outside(char32_t c) {
    codes += kReplacement;
    if (outside && seen.insert(c).second) outside->push_back(c);
  }
};

struct MapSink {
  std::string& out;
  const unsigned char (&table)[256];
  bool asciiToAscii;  // the table keeps ASCII within ASCII, as upper-casing and ROT13 do
  void Ascii(const unsigned char* p, std::size_t n) {
    const std::size_t start = out.size();
    if (asciiToAscii) {
      out.resize(start + n);
      MapCodes(table, reinterpret_cast<const char*>(p), n, out.data() + start);
      return;
    }
    out.resize(start + 3 * n + 1);  // a code takes at most three bytes, plus the padding of PutCode
    char* dst = out.data() + start;
    const Utf8Forms& forms = Forms();
    for (std::size_t k = 0; k < n; ++k) dst = PutCode(dst, forms, table[p[k]]);
    out.resize(dst - out.data());
  }
  void Code(unsigned char code) {
    const std::size_t start = out.size();
    out.resize(start + 4);
    out.resize(PutCode(out.data() + start, Forms(), table[code]) - out.data());
  }
  void Outside(char32_t c) { AppendUtf8(c, out); }  // passed through as it is
};

bool KeepsAscii(const unsigned char (&table)[256]) {
  for (int code = 0; code < 0x80; ++code) {
    if (table[code] >= 0x80) return false;
  }
  return true;
}

}  // namespace

Utf8Status Utf8Decoder::Stop(Utf8Status status, std::uint64_t offset, char32_t character) {
  status_ = status;
  stopOffset_ = offset;
  stopped_ = character;
  return status;
}

template <class Sink>
Utf8Status Utf8Decoder::Run(std::string_view bytes, Sink& sink) {
  if (status_ != Utf8Status::kOk) return status_;
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* p = begin;
  const auto* end = begin + bytes.size();

  // A character decoded; false when the policy stops the stream at it.
  auto take = [&](char32_t c, std::uint64_t at) {
    if (const auto code = CodeOf(c)) {
      sink.Code(*code);
    } else if (policy_ == Outside::kStop) {
      Stop(Utf8Status::kOutside, at, c);
      return false;
    } else {
      sink.Outside(c);
    }
    return true;
  };

  if (pendingSize_ > 0) {
    const int length = SequenceLength(pending_[0]);
    while (pendingSize_ < length && p < end) pending_[pendingSize_++] = *p++;
    if (pendingSize_ < length) {
      offset_ += bytes.size();
      return Utf8Status::kOk;
    }
    pendingSize_ = 0;
    char32_t c;
    if (!DecodeSequence(pending_, length, c)) return Stop(Utf8Status::kInvalid, pendingOffset_);
    if (!take(c, pendingOffset_)) return status_;
  }

  while (p < end) {
    const auto* run = p;
    while (end - p >= 8 && AllAscii(p)) p += 8;
    while (p < end && *p < 0x80) ++p;
    if (p > run) sink.Ascii(run, p - run);
    if (p == end) break;

    const std::uint64_t at = offset_ + (p - begin);
    const int length = SequenceLength(*p);
    if (length == 0) return Stop(Utf8Status::kInvalid, at);
    if (end - p < length) {
      // Only the start of the sequence is here; the next piece brings the rest.
      pendingSize_ = static_cast<int>(end - p);
      std::memcpy(pending_, p, pendingSize_);
      pendingOffset_ = at;
      break;
    }
    char32_t c;
    if (!DecodeSequence(p, length, c)) return Stop(Utf8Status::kInvalid, at);
    if (!take(c, at)) return status_;
    p += length;
  }
  offset_ += bytes.size();
  return Utf8Status::kOk;
}

Utf8Status Utf8Decoder::Feed(std::string_view bytes, std::string& codes,
                             std::vector<char32_t>* outside) {
  codes.reserve(codes.size() + bytes.size());
  CodesSink sink{codes, outside, seenOutside_};
  return Run(bytes, sink);
}

Utf8Decoder::Piece Utf8Decoder::Decode(std::string_view bytes, std::string& buffer) {
  if (status_ == Utf8Status::kOk && pendingSize_ == 0) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = 0;
    while (n + 8 <= bytes.size() && AllAscii(p + n)) n += 8;
    while (n < bytes.size() && p[n] < 0x80) ++n;
    if (n == bytes.size()) {
      offset_ += bytes.size();
      return {bytes, Utf8Status::kOk};
    }
  }
  buffer.clear();
  const Utf8Status status = Feed(bytes, buffer);
  return {buffer, status};
}

Utf8Status Utf8Decoder::Finish() {
  if (status_ == Utf8Status::kOk && pendingSize_ > 0) {
    pendingSize_ = 0;
    return Stop(Utf8Status::kInvalid, pendingOffset_);
  }
  return status_;
}

Utf8Status Utf8Mapper::Feed(std::string_view bytes, std::string& out) {
  out.reserve(out.size() + bytes.size());
  MapSink sink{out, table_, KeepsAscii(table_)};
  return decoder_.Run(bytes, sink);
}

void ToUtf8(std::string_view codes, std::string& out) {
  char* dst = GrowBy(out, 3 * codes.size() + 1);  // the padding of PutCode
  const auto* p = reinterpret_cast<const unsigned char*>(codes.data());
  const auto* end = p + codes.size();
  const Utf8Forms& forms = Forms();
  while (p < end) {
    if (end - p >= 8 && AllAscii(p)) {
      std::memcpy(dst, p, 8);
      p += 8, dst += 8;
    } else {
      dst = PutCode(dst, forms, *p++);
    }
  }
  out.resize(dst - out.data());
}

}  // namespace vantrel::charset
