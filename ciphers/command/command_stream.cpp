// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/command/command_stream.h"

#include <algorithm>
#include <utility>

#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/hex_string.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/keyword_warning.h"
#include "ciphers/large_buffer.h"
#include "ciphers/rc4/kelvaro_encryption.h"
#include "ciphers/rc4/rc4_keyword.h"
#include "ciphers/rot13/rot13.h"

namespace vantrel {
namespace {

template <class Letters>
class LetterStream final : public CommandStream {
 public:
  explicit LetterStream(const KeywordAlphabet& alphabet)
      : CommandStream(KeywordVerdict::kAccepted), letters_(alphabet) {}
  void Feed(std::string_view piece, std::string& out) override { letters_.Feed(piece, out); }

 private:
  std::vector<BadHexPair> EndOfText(std::string&) override { return {}; }
  Letters letters_;
};

class Rot13Stream final : public CommandStream {
 public:
  Rot13Stream() : CommandStream(KeywordVerdict::kNotNeeded) {}
  void Feed(std::string_view piece, std::string& out) override { ROT13(piece, out); }
  const CodeTable* CodeMap() const override { return &Rot13Table(); }

 private:
  std::vector<BadHexPair> EndOfText(std::string&) override { return {}; }
};

class RC4EncipherStream final : public CommandStream {
 public:
  explicit RC4EncipherStream(std::string_view key)
      : CommandStream(KeywordVerdict::kAccepted), keystream_(key) {}

  void Feed(std::string_view piece, std::string& out) override {
    ReserveFor(out, 3 * piece.size());
    // Enciphered a block at a time into a buffer that stays in cache, rather than into a copy
    // of the whole piece.
    char cipher[kBlock];
    for (std::size_t n = 0; n < piece.size(); n += kBlock) {
      const std::size_t size = std::min(kBlock, piece.size() - n);
      keystream_.Transform(piece.data() + n, cipher, size);
      HexString({cipher, size}, out);
    }
  }

 private:
  static constexpr std::size_t kBlock = 16 * 1024;
  std::vector<BadHexPair> EndOfText(std::string&) override { return {}; }
  RC4Keystream keystream_;
};

class RC4DecipherStream final : public CommandStream {
 public:
  explicit RC4DecipherStream(std::string_view key)
      : CommandStream(KeywordVerdict::kAccepted), keystream_(key) {}

  void Feed(std::string_view piece, std::string& out) override {
    const std::size_t start = out.size();
    scanner_.Feed(piece, out);
    Decipher(out, start);
  }

 private:
  std::vector<BadHexPair> EndOfText(std::string& out) override {
    const std::size_t start = out.size();
    std::vector<BadHexPair> badPairs;
    scanner_.Finish(out, badPairs);
    Decipher(out, start);
    return badPairs;
  }

  // The decoded codes from `start` on, deciphered where they stand.
  void Decipher(std::string& out, std::size_t start) {
    keystream_.Transform(out.data() + start, out.data() + start, out.size() - start);
  }

  HexPairScanner scanner_;
  RC4Keystream keystream_;
};

// A command whose keyword was refused writes nothing. RC4 Decipher still reads its whole input,
// since the key is taken only after the scan: every bad pair is reported before the warning.
class RejectedStream final : public CommandStream {
 public:
  explicit RejectedStream(bool scansHex)
      : CommandStream(KeywordVerdict::kTooShort), scansHex_(scansHex) {}

  void Feed(std::string_view piece, std::string&) override {
    if (!scansHex_) return;
    decoded_.clear();
    scanner_.Feed(piece, decoded_);
  }

 private:
  std::vector<BadHexPair> EndOfText(std::string&) override {
    std::vector<BadHexPair> badPairs;
    if (scansHex_) scanner_.Finish(decoded_, badPairs);
    return badPairs;
  }

  bool scansHex_;
  HexPairScanner scanner_;
  std::string decoded_;  // thrown away: only the pairs' messages matter
};

std::unique_ptr<CommandStream> LetterCipher(Command command, std::string_view keywordCodes) {
  const auto alphabet = Setup(keywordCodes);
  if (!alphabet) return std::make_unique<RejectedStream>(false);
  if (command == Command::kEncipher) {
    return std::make_unique<LetterStream<KeywordEncipherStream>>(*alphabet);
  }
  return std::make_unique<LetterStream<KeywordDecipherStream>>(*alphabet);
}

std::unique_ptr<CommandStream> RC4Cipher(Command command, std::string_view keywordCodes) {
  const auto key = PickRC4Keyword(keywordCodes);
  const bool deciphers = command == Command::kRC4Decipher;
  if (!key) return std::make_unique<RejectedStream>(deciphers);
  if (deciphers) return std::make_unique<RC4DecipherStream>(*key);
  return std::make_unique<RC4EncipherStream>(*key);
}

}  // namespace

std::vector<Notice> Ending::Notices() const {
  std::vector<Notice> notices;
  notices.reserve(badPairs.size() + 1);
  for (const BadHexPair& pair : badPairs) {
    notices.push_back({Notice::Kind::kBadHexPair, pair.Message()});
  }
  if (verdict == KeywordVerdict::kTooShort) {
    notices.push_back({Notice::Kind::kKeywordTooShort, std::string(kKeywordWarning)});
  }
  return notices;
}

Ending CommandStream::Finish(std::string& out) { return {EndOfText(out), verdict_}; }

std::unique_ptr<CommandStream> MakeStream(Command command, std::string_view keywordCodes) {
  switch (command) {
    case Command::kEncipher:
    case Command::kDecipher:
      return LetterCipher(command, keywordCodes);
    case Command::kRot13:
      return std::make_unique<Rot13Stream>();
    case Command::kRC4Encipher:
    case Command::kRC4Decipher:
      return RC4Cipher(command, keywordCodes);
  }
  return nullptr;
}

CommandResult RunCommand(Command command, std::string_view text, std::string_view keywordCodes) {
  const auto stream = MakeStream(command, keywordCodes);
  std::string out;
  stream->Feed(text, out);
  CommandResult result{std::nullopt, stream->Finish(out)};
  if (result.ending.verdict != KeywordVerdict::kTooShort) result.output = std::move(out);
  return result;
}

}  // namespace vantrel
