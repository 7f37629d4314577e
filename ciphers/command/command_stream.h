// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// One command run over a text of character codes that arrives in pieces. Pieces may be cut
// anywhere, a hexadecimal pair or a group of five letters included: the output of all pieces and
// the messages are those of the whole text in one piece. The whole-text form, RunCommand, is the
// stream fed once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ciphers/command/command.h"
#include "ciphers/hex/hex_to_dec.h"

namespace vantrel {

enum class KeywordVerdict {
  kNotNeeded,  // the command takes no keyword
  kAccepted,
  kTooShort,  // fewer than five usable characters: nothing is written, the warning is due
};

// A message for the user. Its text is in character codes, as the core's texts are.
struct Notice {
  enum class Kind { kBadHexPair, kKeywordTooShort };
  Kind kind;
  std::string text;
  bool operator==(const Notice&) const = default;
};

struct Ending {
  std::vector<BadHexPair> badPairs;  // in the order the text holds them
  KeywordVerdict verdict;

  // What the user is told, in this order: every bad pair, then the keyword warning where it is
  // due.
  std::vector<Notice> Notices() const;
};

using CodeTable = unsigned char[256];

class CommandStream {
 public:
  virtual ~CommandStream() = default;

  // Decided from the keyword text alone, before the first piece: a front end that must answer a
  // short keyword before it reads any input can ask here.
  KeywordVerdict Verdict() const { return verdict_; }

  // Appends the output for one more piece. With a rejected keyword nothing is appended.
  virtual void Feed(std::string_view piece, std::string& out) = 0;

  // After the last piece: appends what only the end of the text decides and gives the messages,
  // every hexadecimal one before the keyword warning. The stream takes no piece after this.
  Ending Finish(std::string& out);

  // The table when the command maps each code to one code on its own; the front ends apply it to
  // their text directly, so that characters the set cannot hold pass through. Otherwise null.
  virtual const CodeTable* CodeMap() const { return nullptr; }

 protected:
  explicit CommandStream(KeywordVerdict verdict) : verdict_(verdict) {}

  // What Finish appends; gives the bad pairs of the whole text, in their order.
  virtual std::vector<BadHexPair> EndOfText(std::string& out) = 0;

 private:
  KeywordVerdict verdict_;
};

// The keyword codes are read by the command's rule (InfoOf(command).keyword), ignored by rot13.
// RC4 Encipher takes its key here, before any input. RC4 Decipher with a rejected keyword still
// scans its input, for the messages of its bad pairs.
std::unique_ptr<CommandStream> MakeStream(Command command, std::string_view keywordCodes);

struct CommandResult {
  std::optional<std::string> output;  // nothing when the keyword is rejected
  Ending ending;
};

CommandResult RunCommand(Command command, std::string_view text, std::string_view keywordCodes);

}  // namespace vantrel
