// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "fuzz/openssl_rc4.h"

#include <openssl/rc4.h>

namespace vantrel::fuzz {

std::string OpenSslRC4(std::string_view key, std::string_view data) {
  std::string out(data.size(), '\0');
  RC4_KEY schedule;
  // OpenSSL 3 deprecates its low-level RC4; here it is wanted as the known-good implementation.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
  RC4_set_key(&schedule, static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(key.data()));
  RC4(&schedule, data.size(), reinterpret_cast<const unsigned char*>(data.data()),
      reinterpret_cast<unsigned char*>(out.data()));
#pragma clang diagnostic pop
  return out;
}

}  // namespace vantrel::fuzz
