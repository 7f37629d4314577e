#include "ciphers/rc4/rc4_keyword.h"

namespace vantrel {

std::optional<std::string> PickRC4Keyword(std::string_view keywordText) {
  std::string Keyword;
  for (char c : keywordText) {
    if (Keyword.size() == kRC4KeyLength) break;
    // Plain ASCII tests: codes 128-255, accented letters among them, never count.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) Keyword += c;
  }
  if (Keyword.size() < kRC4KeyLength) return std::nullopt;
  return Keyword;
}

}  // namespace vantrel
