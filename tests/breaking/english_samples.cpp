// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "english_samples.h"

namespace vantrel::testing {

const char kEnglishProse[] =
    "The harbour was quiet when the ferry came in late that evening. A few passengers waited "
    "under the lamps with their bags, and a boy sold newspapers from a wooden cart near the "
    "gate. Nobody seemed to notice the woman in the grey coat who stepped off last, carrying "
    "nothing but a small parcel tied with string. She walked quickly past the ticket office, "
    "turned into the narrow street behind the fish market, and knocked twice on a green door.";

std::string ProseLetters(std::size_t count) {
  std::string letters;
  for (const char* c = kEnglishProse; *c && letters.size() < count; ++c) {
    if (*c >= 'a' && *c <= 'z') letters += static_cast<char>(*c - 'a' + 'A');
    if (*c >= 'A' && *c <= 'Z') letters += *c;
  }
  return letters;
}

std::string RandomKeywordLetters(std::mt19937& random, std::size_t length) {
  std::string letters;
  while (letters.size() < length) {
    const char letter = static_cast<char>('A' + random() % 26);
    if (letters.find(letter) == std::string::npos) letters += letter;
  }
  return letters;
}

}  // namespace vantrel::testing
