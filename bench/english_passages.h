// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// English passages for the solvers' benchmarks, drawn from the text file named by
// VANTREL_ACCURACY_TEXT (bench/compare.sh hands it a text that is not the statistics corpus), or
// from a built-in paragraph when it is not set.
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace vantrel::bench {

// The whole text, read once.
const std::string& PassageSource();
bool PassagesFromFile();

// `count` letters, capitals, from a random place in the text.
std::string RandomLetters(std::mt19937& random, std::size_t count);

// About `count` characters of running text from a random place, starting at a word, with line
// breaks and runs of blanks as single blanks.
std::string RandomSentence(std::mt19937& random, std::size_t count);

}  // namespace vantrel::bench
