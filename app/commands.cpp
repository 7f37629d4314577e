#include "app/commands.h"

#include <QStringList>
#include <array>
#include <string>
#include <string_view>

#include "ciphers/charset/windows1252.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/keyword_warning.h"
#include "ciphers/rc4/rc4_commands.h"
#include "ciphers/rc4/rc4_keyword.h"
#include "ciphers/rot13/rot13.h"

namespace vantrel::commands {
namespace {

// How many characters outside the set the RC4 Encipher message names before it stops listing.
constexpr std::size_t kOutsideShown = 10;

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

Outcome KeywordRejected() {
  return {{{FromLatin1(kKeywordWarningTitle), FromLatin1(kKeywordWarning)}}, std::nullopt, true};
}

Outcome Written(const std::optional<std::string>& codes) {
  if (!codes) return KeywordRejected();
  return {{}, Text(*codes), false};
}

// A character named by its code point, and shown too where it can be seen.
QString Named(char32_t character) {
  const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QChar(u'0'));
  if (!QChar::isPrint(character) || QChar::isSpace(character)) return code.toUpper();
  return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&character, 1), code.toUpper());
}

Message OutsideCharacters(const std::vector<char32_t>& outside) {
  QStringList names;
  for (std::size_t n = 0; n < outside.size() && n < kOutsideShown; ++n) {
    names << Named(outside[n]);
  }
  if (outside.size() > kOutsideShown) names << QStringLiteral("...");
  return {kProgramTitle,
          QStringLiteral("RC4 Encipher works on the Windows-1252 characters only, and the input "
                         "holds others: %1. Nothing was enciphered.")
              .arg(names.join(QStringLiteral(", ")))};
}

}  // namespace

Outcome Encipher(const QString& input, const QString& keywordText) {
  return Written(vantrel::Encipher(Codes(input), Codes(keywordText)));
}

Outcome Decipher(const QString& input, const QString& keywordText) {
  return Written(vantrel::Decipher(Codes(input), Codes(keywordText)));
}

Outcome Rot13(const QString& input) {
  // Characters the set cannot hold pass through as they are rather than becoming '?'.
  return {{}, FromUtf16(charset::MapUtf16(Utf16(input), Rot13Table())), false};
}

Outcome RC4Encipher(const QString& input, const QString& keywordText) {
  // The key is taken first, as the command has always done; only then is the input looked at.
  const std::string keywordCodes = Codes(keywordText);
  if (!PickRC4Keyword(keywordCodes)) return KeywordRejected();
  const charset::Encoded encoded = charset::FromUtf16(Utf16(input));
  // A '?' in place of such a character would decipher to a different text.
  if (!encoded.outside.empty()) return {{OutsideCharacters(encoded.outside)}, std::nullopt, false};
  return Written(vantrel::RC4Encipher(encoded.codes, keywordCodes));
}

Outcome RC4Decipher(const QString& input, const QString& keywordText) {
  const RC4Deciphered deciphered = vantrel::RC4Decipher(Codes(input), Codes(keywordText));
  Outcome outcome;
  outcome.messages.reserve(deciphered.badPairs.size() + 1);
  for (const BadHexPair& bad : deciphered.badPairs) {
    outcome.messages.push_back({kProgramTitle, Text(bad.Message())});
  }
  if (!deciphered.output) {
    Outcome rejected = KeywordRejected();
    outcome.messages.push_back(std::move(rejected.messages.front()));
    outcome.keywordRejected = true;
    return outcome;
  }
  outcome.output = Text(*deciphered.output);
  return outcome;
}

}  // namespace vantrel::commands
