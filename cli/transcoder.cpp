// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/transcoder.h"

#include "ciphers/charset/windows1252.h"
#include "ciphers/command/outside_message.h"

namespace vantrel::cli {

using charset::Outside;
using charset::Utf8Status;

std::string_view CodesIn::Decode(std::string_view in) {
  if (raw_) return in;
  const auto piece = decoder_.Decode(in, codes_);
  status_ = piece.status;
  return piece.codes;
}

std::optional<Failure> CodesIn::Problem() const {
  switch (status_) {
    case Utf8Status::kOk:
      return std::nullopt;
    case Utf8Status::kInvalid:
      return NotUtf8(decoder_.StopOffset());
    case Utf8Status::kOutside:
      break;
  }
  // Only from a pipe, which cannot be read twice: the output before the character is written.
  return NotEncodable(NameOutsideCharacter(decoder_.Stopped(), true) + " at byte " +
                          std::to_string(decoder_.StopOffset()),
                      "the output stops before it");
}

std::optional<Failure> CodesIn::Finish() {
  if (!raw_ && status_ == Utf8Status::kOk) status_ = decoder_.Finish();
  return Problem();
}

Transcoder::Transcoder(std::unique_ptr<CommandStream> stream, const vantrel::CommandInfo& info,
                       bool raw)
    : stream_(std::move(stream)),
      direct_(raw || info.writesAscii),
      in_(raw, info.outside == OutsideCharacter::kRefuse ? Outside::kStop : Outside::kReplace) {
  // As the window does, text mode passes characters outside the set through unchanged.
  if (!raw && stream_->CodeMap()) mapper_.emplace(*stream_->CodeMap());
}

std::string& Transcoder::Target(std::string& out) {
  if (direct_) return out;
  codes_.clear();
  return codes_;
}

void Transcoder::Put(std::string& out) {
  if (!direct_) charset::ToUtf8(codes_, out);
}

std::optional<Failure> Transcoder::Feed(std::string_view in, std::string& out) {
  if (mapper_) {
    if (mapper_->Feed(in, out) != Utf8Status::kOk) return NotUtf8(mapper_->StopOffset());
    return std::nullopt;
  }
  stream_->Feed(in_.Decode(in), Target(out));
  Put(out);
  return in_.Problem();
}

std::optional<Failure> Transcoder::Finish(std::string& out, std::vector<BadHexPair>& badPairs) {
  if (mapper_) {
    if (mapper_->Finish() != Utf8Status::kOk) return NotUtf8(mapper_->StopOffset());
  } else if (auto failure = in_.Finish()) {
    return failure;
  }
  Ending ending = stream_->Finish(Target(out));
  Put(out);
  badPairs = std::move(ending.badPairs);
  return std::nullopt;
}

std::variant<std::unique_ptr<Transcoder>, KeywordTooShort> MakeTranscoder(
    Command command, std::string_view keywordCodes, bool raw) {
  const auto model = ModelOf(command);
  if (!model) return std::unique_ptr<Transcoder>{};
  auto stream = MakeStream(*model, keywordCodes);
  // Before any input is read: a short keyword leaves the output empty.
  if (stream->Verdict() == KeywordVerdict::kTooShort) return KeywordTooShort{};
  return std::make_unique<Transcoder>(std::move(stream), InfoOf(*model), raw);
}

Failure NotUtf8(std::uint64_t offset) {
  return {"the input is not valid UTF-8 (at byte " + std::to_string(offset) +
          "); --raw takes every byte as a character code"};
}

Failure NotEncodable(std::string_view named, std::string_view consequence) {
  return {"RC4 Encipher takes only windows-1252 characters, and the input holds " +
          std::string(named) + "; " + std::string(consequence) + " (use --raw for binary data)"};
}

}  // namespace vantrel::cli
