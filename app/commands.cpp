// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/commands.h"

#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ciphers/charset/windows1252.h"
#include "ciphers/command/command_stream.h"
#include "ciphers/command/outside_message.h"
#include "ciphers/keyword_warning.h"

namespace vantrel::commands {
namespace {

std::u16string_view Utf16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString FromUtf16(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Codes(const QString& text) { return charset::FromUtf16(Utf16(text)).codes; }

// Straight into the result: a large output is not held twice on its way.
QString Text(std::string_view codes) {
  static const std::array<char16_t, 256> kCharacters = [] {
    std::array<char16_t, 256> characters{};
    for (int code = 0; code < 256; ++code) {
      characters[code] = static_cast<char16_t>(charset::CharOf(static_cast<unsigned char>(code)));
    }
    return characters;
  }();
  QString text(static_cast<qsizetype>(codes.size()), Qt::Uninitialized);
  for (std::size_t n = 0; n < codes.size(); ++n) {
    text[static_cast<qsizetype>(n)] = QChar(kCharacters[static_cast<unsigned char>(codes[n])]);
  }
  return text;
}

QString FromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Named as the command line names them, shown where Qt can see them.
Message OutsideCharacters(const std::vector<char32_t>& outside) {
  QStringList names;
  for (std::size_t n = 0; n < outside.size() && n < kOutsideNamedAtMost; ++n) {
    const char32_t c = outside[n];
    const std::string name = NameOutsideCharacter(c, QChar::isPrint(c) && !QChar::isSpace(c));
    names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  if (outside.size() > kOutsideNamedAtMost) names << QStringLiteral("...");
  return {kProgramTitle,
          QStringLiteral("RC4 Encipher works on the Windows-1252 characters only, and the input "
                         "holds others: %1. Nothing was enciphered.")
              .arg(names.join(QStringLiteral(", ")))};
}

// A cipher text that would not decipher to the box's text, were the characters the set cannot
// hold replaced. Asked only once the keyword is accepted: the command takes the key first.
bool Refused(const CommandStream& stream, const charset::Encoded& input, Command command) {
  return InfoOf(command).outside == OutsideCharacter::kRefuse && !input.outside.empty() &&
         stream.Verdict() != KeywordVerdict::kTooShort;
}

Message Shown(const Notice& notice) {
  if (notice.kind == Notice::Kind::kKeywordTooShort) {
    return {FromLatin1(kKeywordWarningTitle), Text(notice.text)};
  }
  return {kProgramTitle, Text(notice.text)};
}

}  // namespace

Outcome Run(Command command, const QString& input, const QString& keywordText) {
  const bool takesKeyword = InfoOf(command).keyword != KeywordRule::kNone;
  const auto stream = MakeStream(command, takesKeyword ? Codes(keywordText) : std::string());
  std::string codes;
  QString mapped;
  const CodeTable* map = stream->CodeMap();
  if (map) {
    // Characters the set cannot hold pass through as they are rather than becoming '?'.
    mapped = FromUtf16(charset::MapUtf16(Utf16(input), *map));
  } else {
    const charset::Encoded encoded = charset::FromUtf16(Utf16(input));
    if (Refused(*stream, encoded, command)) {
      return {{OutsideCharacters(encoded.outside)}, std::nullopt, false};
    }
    stream->Feed(encoded.codes, codes);
  }
  const Ending ending = stream->Finish(codes);

  Outcome outcome;
  for (const Notice& notice : ending.Notices()) outcome.messages.push_back(Shown(notice));
  outcome.keywordRejected = ending.verdict == KeywordVerdict::kTooShort;
  if (!outcome.keywordRejected) outcome.output = map ? mapped : Text(codes);
  return outcome;
}

Outcome Encipher(const QString& input, const QString& keywordText) {
  return Run(Command::kEncipher, input, keywordText);
}

Outcome Decipher(const QString& input, const QString& keywordText) {
  return Run(Command::kDecipher, input, keywordText);
}

Outcome Rot13(const QString& input) { return Run(Command::kRot13, input, {}); }

Outcome RC4Encipher(const QString& input, const QString& keywordText) {
  return Run(Command::kRC4Encipher, input, keywordText);
}

Outcome RC4Decipher(const QString& input, const QString& keywordText) {
  return Run(Command::kRC4Decipher, input, keywordText);
}

}  // namespace vantrel::commands
