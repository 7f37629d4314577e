// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/diagnostic.h"
#include "cli/fd_io.h"
#include "cli/keyword_source.h"
#include "cli/options.h"
#include "cli/run.h"
#include "cli/usage.h"

int main(int argc, char** argv) {
  using namespace vantrel::cli;
  // A closed output pipe ends the program quietly by SIGPIPE (status 141 in a shell), as it ends
  // cat and tr, even when the parent left the signal ignored or blocked.
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);

  const auto fail = [](const Failure& failure) {
    Report(STDERR_FILENO, failure.message);
    return kExitFailure;
  };
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = ParseArguments(args);
  if (std::holds_alternative<ShowHelp>(parsed)) {
    const auto failure = WriteAll(STDOUT_FILENO, HelpText());
    return failure ? fail(*failure) : kExitDone;
  }
  if (std::holds_alternative<ShowVersion>(parsed)) {
    const auto failure = WriteAll(STDOUT_FILENO, VersionText());
    return failure ? fail(*failure) : kExitDone;
  }
  if (const auto* failure = std::get_if<Failure>(&parsed)) return fail(*failure);
  WidenPipe(STDIN_FILENO);
  WidenPipe(STDOUT_FILENO);
  return Run(std::get<Options>(parsed),
             {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, isatty(STDOUT_FILENO) == 1},
             std::getenv(kKeywordVariable));
}
