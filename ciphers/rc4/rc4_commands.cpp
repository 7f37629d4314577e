#include "ciphers/rc4/rc4_commands.h"

#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/hex_string.h"
#include "ciphers/rc4/kelvaro_encryption.h"
#include "ciphers/rc4/rc4_keyword.h"

namespace vantrel {

std::optional<std::string> RC4Encipher(std::string_view text, std::string_view keywordText) {
  const auto Keyword = PickRC4Keyword(keywordText);
  if (!Keyword) return std::nullopt;
  return HexString(RC4Transform(text, *Keyword));
}

RC4Deciphered RC4Decipher(std::string_view hexText, std::string_view keywordText) {
  ScannedHex scanned = ScanHexPairs(hexText);
  RC4Deciphered result{std::move(scanned.badPairs), std::nullopt};
  if (const auto Keyword = PickRC4Keyword(keywordText)) {
    RC4Keystream(*Keyword).Transform(scanned.decoded.data(), scanned.decoded.data(),
                                     scanned.decoded.size());
    result.output = std::move(scanned.decoded);
  }
  return result;
}

}  // namespace vantrel
