// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// OpenSSL's RC4, the independent implementation the core's RC4 is compared with.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::fuzz {

// `key` must not be empty.
std::string OpenSslRC4(std::string_view key, std::string_view data);

}  // namespace vantrel::fuzz
