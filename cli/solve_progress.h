// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// What a long search shows and how it is cut short: a progress bar with the rate and the time left
// on standard error when that is a terminal, and Ctrl+C that stops the search instead of the
// program.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>

#include "ciphers/breaking/worker_pool.h"

namespace vantrel::cli {

// One line, rewritten in place; cleared when the search ends.
class ProgressBar {
 public:
  // Shows nothing unless `err` is a terminal and `enabled`.
  ProgressBar(int err, bool enabled);
  ~ProgressBar();
  void Show(const breaking::SearchProgress& progress);

 private:
  int err_;
  bool shown_ = false;
  bool enabled_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// While it lives, SIGINT sets Flag() instead of ending the program.
class StopOnInterrupt {
 public:
  StopOnInterrupt();
  ~StopOnInterrupt();
  StopOnInterrupt(const StopOnInterrupt&) = delete;
  StopOnInterrupt& operator=(const StopOnInterrupt&) = delete;
  const std::atomic<bool>& Flag() const;

 private:
  struct sigaction previous_ {};
};

// A search keeping the best `top` keys on `threads` workers, shown by `bar` and stopped by
// `interrupt`; both must outlive it.
breaking::SearchOptions WatchedSearch(std::size_t top, unsigned threads, ProgressBar& bar,
                                      const StopOnInterrupt& interrupt);

}  // namespace vantrel::cli
