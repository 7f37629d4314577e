// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/rot13/rot13.h"

#include "ciphers/large_buffer.h"

#include "ciphers/charset/map_codes.h"
#include "ciphers/charset/windows1252.h"

namespace vantrel {
namespace {

struct Table {
  unsigned char map[256];
  Table() {
    for (unsigned code = 0; code < 256; ++code) {
      unsigned char c = charset::UpperCase(static_cast<unsigned char>(code));
      if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>('A' + (c - 'A' + 13) % 26);
      map[code] = c;
    }
  }
};

}  // namespace

const unsigned char (&Rot13Table())[256] {
  static const Table table;
  return table.map;
}

void ROT13(std::string_view text, std::string& out) {
  charset::MapCodes(Rot13Table(), text.data(), text.size(), GrowBy(out, text.size()));
}

std::string ROT13(std::string_view text) {
  std::string out;
  ROT13(text, out);
  return out;
}

}  // namespace vantrel
