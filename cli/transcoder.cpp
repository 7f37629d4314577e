#include "cli/transcoder.h"

#include <cstdio>

#include "ciphers/charset/utf8_stream.h"
#include "ciphers/charset/windows1252.h"
#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/hex_string.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/kelvaro_encryption.h"
#include "ciphers/rc4/rc4_keyword.h"
#include "ciphers/rot13/rot13.h"

namespace vantrel::cli {
namespace {

using charset::Outside;
using charset::Utf8Status;

// The input as codes: the bytes themselves with --raw, else their UTF-8 decoding.
class CodesIn {
 public:
  CodesIn(bool raw, Outside policy) : raw_(raw), decoder_(policy) {}

  // The codes of the piece as far as they go, valid until the next call; Problem() then says why
  // they stop short.
  std::string_view Decode(std::string_view in) {
    if (raw_) return in;
    const auto piece = decoder_.Decode(in, codes_);
    status_ = piece.status;
    return piece.codes;
  }

  std::optional<Failure> Problem() const {
    switch (status_) {
      case Utf8Status::kOk:
        return std::nullopt;
      case Utf8Status::kInvalid:
        return NotUtf8(decoder_.StopOffset());
      case Utf8Status::kOutside:
        break;
    }
    return NotEncodable(
        Describe(decoder_.Stopped()) + " at byte " + std::to_string(decoder_.StopOffset()),
        "the output stops before it");
  }

  std::optional<Failure> Finish() {
    if (!raw_ && status_ == Utf8Status::kOk) status_ = decoder_.Finish();
    return Problem();
  }

 private:
  bool raw_;
  charset::Utf8Decoder decoder_;
  Utf8Status status_ = Utf8Status::kOk;
  std::string codes_;
};

// Encipher and Decipher write capitals and blanks only, the same bytes in both modes.
template <class Stream>
class KeywordTranscoder final : public Transcoder {
 public:
  KeywordTranscoder(const KeywordAlphabet& alphabet, bool raw)
      : in_(raw, Outside::kReplace), stream_(alphabet) {}

  std::optional<Failure> Feed(std::string_view in, std::string& out) override {
    stream_.Feed(in_.Decode(in), out);
    return in_.Problem();
  }

  std::optional<Failure> Finish(std::string&, std::vector<BadHexPair>&) override {
    return in_.Finish();
  }

 private:
  CodesIn in_;
  Stream stream_;
};

// As the window does, text mode passes characters outside the set through unchanged.
class Rot13Transcoder final : public Transcoder {
 public:
  explicit Rot13Transcoder(bool raw) : raw_(raw), mapper_(Rot13Table()) {}

  std::optional<Failure> Feed(std::string_view in, std::string& out) override {
    if (raw_) {
      ROT13(in, out);
    } else if (mapper_.Feed(in, out) != Utf8Status::kOk) {
      return NotUtf8(mapper_.StopOffset());
    }
    return std::nullopt;
  }

  std::optional<Failure> Finish(std::string&, std::vector<BadHexPair>&) override {
    if (!raw_ && mapper_.Finish() != Utf8Status::kOk) return NotUtf8(mapper_.StopOffset());
    return std::nullopt;
  }

 private:
  bool raw_;
  charset::Utf8Mapper mapper_;
};

class RC4EncipherTranscoder final : public Transcoder {
 public:
  RC4EncipherTranscoder(std::string_view key, bool raw)
      : in_(raw, Outside::kStop), keystream_(key) {}

  std::optional<Failure> Feed(std::string_view in, std::string& out) override {
    cipher_.clear();
    keystream_.Transform(in_.Decode(in), cipher_);
    HexString(cipher_, out);  // digits and blanks: the same bytes in both modes
    return in_.Problem();
  }

  std::optional<Failure> Finish(std::string&, std::vector<BadHexPair>&) override {
    return in_.Finish();
  }

 private:
  CodesIn in_;
  RC4Keystream keystream_;
  std::string cipher_;
};

class RC4DecipherTranscoder final : public Transcoder {
 public:
  RC4DecipherTranscoder(std::string_view key, bool raw)
      : raw_(raw), in_(raw, Outside::kReplace), keystream_(key) {}

  std::optional<Failure> Feed(std::string_view in, std::string& out) override {
    decoded_.clear();
    scanner_.Feed(in_.Decode(in), decoded_);
    Put(out);
    return in_.Problem();
  }

  std::optional<Failure> Finish(std::string& out, std::vector<BadHexPair>& badPairs) override {
    if (auto failure = in_.Finish()) return failure;
    decoded_.clear();
    scanner_.Finish(decoded_, badPairs);
    Put(out);
    return std::nullopt;
  }

 private:
  void Put(std::string& out) {
    keystream_.Transform(decoded_.data(), decoded_.data(), decoded_.size());
    if (raw_) {
      out += decoded_;
    } else {
      charset::ToUtf8(decoded_, out);
    }
  }

  bool raw_;
  CodesIn in_;
  HexPairScanner scanner_;
  RC4Keystream keystream_;
  std::string decoded_;
};

}  // namespace

std::variant<std::unique_ptr<Transcoder>, KeywordTooShort> MakeTranscoder(
    Command command, std::string_view keywordCodes, bool raw) {
  switch (command) {
    case Command::kEncipher:
    case Command::kDecipher: {
      const auto alphabet = Setup(keywordCodes);
      if (!alphabet) return KeywordTooShort{};
      if (command == Command::kEncipher) {
        return std::make_unique<KeywordTranscoder<KeywordEncipherStream>>(*alphabet, raw);
      }
      return std::make_unique<KeywordTranscoder<KeywordDecipherStream>>(*alphabet, raw);
    }
    case Command::kRot13:
      return std::make_unique<Rot13Transcoder>(raw);
    case Command::kRC4Encipher:
    case Command::kRC4Decipher: {
      const auto key = PickRC4Keyword(keywordCodes);
      if (!key) return KeywordTooShort{};
      if (command == Command::kRC4Encipher) {
        return std::make_unique<RC4EncipherTranscoder>(*key, raw);
      }
      return std::make_unique<RC4DecipherTranscoder>(*key, raw);
    }
    case Command::kAlphabet:  // these three transcode nothing
    case Command::kSolveKeyword:
    case Command::kSolveRC4:
      break;
  }
  return std::unique_ptr<Transcoder>{};
}

Failure NotUtf8(std::uint64_t offset) {
  return {"the input is not valid UTF-8 (at byte " + std::to_string(offset) +
          "); --raw takes every byte as a character code"};
}

Failure NotEncodable(std::string_view named, std::string_view consequence) {
  return {"RC4 Encipher takes only windows-1252 characters, and the input holds " +
          std::string(named) + "; " + std::string(consequence) + " (use --raw for binary data)"};
}

std::string Describe(char32_t character) {
  // Only characters without a code reach here, all at U+0100 or above.
  std::string text = "\"";
  if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  }
  text += static_cast<char>(0x80 | (character & 0x3F));
  char number[16];
  std::snprintf(number, sizeof number, "\" (U+%04X)", static_cast<unsigned>(character));
  return text + number;
}

}  // namespace vantrel::cli
