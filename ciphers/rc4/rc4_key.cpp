// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/rc4/rc4_key.h"

namespace vantrel {

std::optional<std::string> PickRC4Key(std::string_view keywordText) {
  std::string key;
  for (char c : keywordText) {
    if (key.size() == kRC4KeyLength) break;
    // Plain ASCII tests: codes 128-255, accented letters among them, never count.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) key += c;
  }
  if (key.size() < kRC4KeyLength) return std::nullopt;
  return key;
}

}  // namespace vantrel
