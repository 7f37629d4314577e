// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/diagnostic.h"

#include "cli/fd_io.h"

namespace vantrel::cli {

std::string Diagnostic(std::string_view message) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string line = "vantrel-cli: ";
  line.reserve(line.size() + message.size() + 1);
  for (const char c : message) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c == '\\') {
      line += "\\\\";
    } else if (code < 32 || code == 127) {
      line += "\\x";
      line += kDigits[code >> 4];
      line += kDigits[code & 15];
    } else {
      line += c;
    }
  }
  line += '\n';
  return line;
}

void Report(int err, std::string_view message) { (void)WriteAll(err, Diagnostic(message)); }

void Note(int err, std::string_view message) { Report(err, "note: " + std::string(message)); }

}  // namespace vantrel::cli
