#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/fd_io.h"
#include "cli/keyword_source.h"
#include "cli/options.h"
#include "cli/run.h"
#include "cli/solve_command.h"
#include "cli/usage.h"

int main(int argc, char** argv) {
  using namespace vantrel::cli;
  // A closed pipe then shows up as a failed write, reported with exit status 1.
  std::signal(SIGPIPE, SIG_IGN);

  const auto fail = [](const Failure& failure) {
    Report(STDERR_FILENO, "vantrel-cli: " + failure.message);
    return kExitFailure;
  };
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (auto status = RunSolveCommand(args, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO))
    return *status;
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
  return Run(std::get<Options>(parsed), STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO,
             std::getenv(kKeywordVariable));
}
