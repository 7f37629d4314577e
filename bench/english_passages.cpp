// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "english_passages.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace vantrel::bench {
namespace {

constexpr char kBuiltIn[] =
    "Every spring the river rose over the lower fields, and every spring the farmers moved "
    "their sheep to the hill behind the church. The old miller kept a record of the floods on "
    "the wall of his barn, a line of marks in white paint, each with a year beside it. Children "
    "liked to stand against the wall and see which flood would have reached over their heads. "
    "The highest mark was older than anyone in the village could remember, and some said the "
    "miller's grandfather had painted it there only to frighten them.";

std::string Flattened(const std::string& text) {
  std::string flat;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (blank && (flat.empty() || flat.back() == ' ')) continue;
    flat += blank ? ' ' : c;
  }
  return flat;
}

}  // namespace

bool PassagesFromFile() { return std::getenv("VANTREL_ACCURACY_TEXT") != nullptr; }

const std::string& PassageSource() {
  static const std::string text = [] {
    if (const char* path = std::getenv("VANTREL_ACCURACY_TEXT")) {
      std::ifstream file(path, std::ios::binary);
      return Flattened(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return Flattened(kBuiltIn);
  }();
  return text;
}

std::string RandomLetters(std::mt19937& random, std::size_t count) {
  const std::string& text = PassageSource();
  for (;;) {
    std::string letters;
    for (std::size_t n = random() % text.size(); n < text.size() && letters.size() < count; ++n) {
      const char c = text[n];
      if (c >= 'a' && c <= 'z') letters += static_cast<char>(c - 'a' + 'A');
      if (c >= 'A' && c <= 'Z') letters += c;
    }
    if (letters.size() == count) return letters;
  }
}

std::string RandomSentence(std::mt19937& random, std::size_t count) {
  const std::string& text = PassageSource();
  for (;;) {
    std::size_t start = text.find(' ', random() % text.size());
    if (start == std::string::npos || start + 1 + count > text.size()) continue;
    return text.substr(start + 1, count);
  }
}

}  // namespace vantrel::bench
