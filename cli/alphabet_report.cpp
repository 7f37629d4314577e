// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/alphabet_report.h"

namespace vantrel::cli {

std::string AlphabetReport(const KeywordAlphabet& a) {
  const std::string columns = std::to_string(a.columns);
  const std::string rows = std::to_string(a.rows);
  std::string r;
  r += "Keyword letters: " + a.letters + "\n\n";
  r += "Grid, " + columns + " columns by " + rows +
       " rows, filled row by row with the keyword letters and then the rest of the alphabet "
       "(. is an empty cell):\n\n";
  r += "       column";
  for (int c = 0; c < a.columns; ++c) r.append(" ").append(std::to_string(c + 1));
  r += "\n";
  for (int row = 0; row < a.rows; ++row) {
    r += "  row " + std::to_string(row + 1) + "      ";
    for (int c = 0; c < a.columns; ++c) {
      r += ' ';
      r += a.grid[row][c] ? a.grid[row][c] : '.';
    }
    r += "\n";
  }
  r += "\nColumns read in the order";
  for (int c = 0; c < a.columns; ++c) r.append(" ").append(std::to_string(c + 1));
  r += ", each from top to bottom, skipping empty cells:\n\n";
  r += "Cipher alphabet: " + a.cipherAlphabet + "\n\n";
  r += "Plain: ";
  for (char letter = 'A'; letter <= 'Z'; ++letter) r.append({' ', letter});
  r += "\nCipher:";
  for (char cipher : a.plainToCipher) r.append({' ', cipher});
  r += '\n';
  return r;
}

}  // namespace vantrel::cli
