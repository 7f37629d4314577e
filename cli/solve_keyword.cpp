// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/solve_keyword.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ciphers/breaking/keyword_search.h"
#include "ciphers/breaking/text_score.h"
#include "ciphers/breaking/word_pass.h"
#include "ciphers/keyword/keyword_alphabet.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "cli/run.h"
#include "cli/solve_progress.h"
#include "cli/solve_report.h"

namespace vantrel::cli {
namespace {

// Below this many letters the quadgram statistics often crown a wrong key.
constexpr std::size_t kReliableLetters = 40;

// At least one blank after the text, so that long scores stay apart from what follows.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

bool ValidPrefix(std::string_view prefix) {
  if (prefix.size() > 6) return false;
  for (std::size_t n = 0; n < prefix.size(); ++n) {
    if (prefix[n] < 'A' || prefix[n] > 'Z' || prefix.substr(0, n).find(prefix[n]) != prefix.npos) {
      return false;
    }
  }
  return true;
}

}  // namespace

Solved SolveKeyword(const Options& options, std::string_view text, int err) {
  if (!ValidPrefix(options.keyPrefix)) {
    return {kExitFailure, {}, Failure{"--key-prefix needs up to six distinct capitals A-Z"}, {}};
  }

  breaking::KeywordSearch found;
  {
    ProgressBar bar(err, !options.quiet);
    StopOnInterrupt interrupt;
    breaking::KeywordSearchOptions search;
    search.search = WatchedSearch(options.top, options.threads, bar, interrupt);
    search.prefix = options.keyPrefix;
    found = breaking::SolveKeywordWithWords(text, search);
  }
  if (found.letters == 0) return {kExitFailure, {}, Failure{"the input holds no letters"}, {}};

  std::string report;
  char line[160];
  std::snprintf(line, sizeof line, "%zu letters; %llu of %llu keys covered%s\n", found.letters,
                static_cast<unsigned long long>(found.keysDone),
                static_cast<unsigned long long>(found.keysTotal),
                found.stopped ? " (stopped: the best so far)" : "");
  report += line;
  if (found.letters < kReliableLetters) {
    std::snprintf(line, sizeof line,
                  "Uncertain: %zu letters are too few for the statistics (%zu or more are "
                  "needed); the best key may be wrong.\n",
                  found.letters, kReliableLetters);
    report += line;
  }
  std::vector<std::string> plains;
  for (const auto& candidate : found.best)
    plains.push_back(Decipher(text, *MakeKeywordAlphabet(candidate.letters)));
  std::size_t tied = 1;
  while (tied < found.best.size() && found.best[tied].cost == found.best[0].cost) ++tied;
  if (tied > 1) {
    const bool same = std::all_of(plains.begin(), plains.begin() + static_cast<long>(tied),
                                  [&](const std::string& p) { return p == plains[0]; });
    report += "Keys 1 to " + std::to_string(tied) + " score the same" +
              (same ? ": they give the same plain text, as the letters that tell them apart do "
                      "not occur in the cipher text.\n"
                    : "; the text cannot tell them apart.\n");
  }
  if (found.best.empty()) report += "No key was tried before the search was stopped.\n";
  if (!found.best.empty())
    report += "\n #  keyword  cipher alphabet             score     plain text\n";
  for (std::size_t n = 0; n < found.best.size(); ++n) {
    const auto& candidate = found.best[n];
    const auto alphabet = MakeKeywordAlphabet(candidate.letters);
    const std::string& plain = plains[n];
    std::snprintf(line, sizeof line, "%2zu  ", n + 1);
    report += line;
    report += Padded(candidate.letters, 9) + alphabet->cipherAlphabet + "  " +
              Padded(ScoreText(breaking::ScoreOf(candidate.cost)), 10) + FirstLine(plain, 40) +
              "\n";
  }
  if (!found.best.empty()) {
    report += "\nPlain text (decipher -k " + found.best[0].letters + "):\n" + plains[0] + "\n";
  }
  return {found.stopped ? kExitInterrupted : kExitDone, std::move(report), {}, {}};
}

}  // namespace vantrel::cli
