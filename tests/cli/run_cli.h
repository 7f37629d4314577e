// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Runs the built vantrel-cli as a child process, with standard input from a file or a pipe, and
// collects what it writes and its exit status.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrel::testing {

// Under AddressSanitizer a child's peak memory measures the sanitizer's shadow and the forked
// copy of this process, not the program.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPeakIsTheProgramsOwn = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPeakIsTheProgramsOwn = false;
#else
inline constexpr bool kPeakIsTheProgramsOwn = true;
#endif
#else
inline constexpr bool kPeakIsTheProgramsOwn = true;
#endif

enum class Input { kFile, kPipe };
// kFull: /dev/full, every write fails; kClosed: started with descriptor 1 closed, as by `>&-`;
// kClosedPipe: a pipe whose reader has gone; kPipe: a pipe read while the child runs; kTerminal:
// a pseudo-terminal in raw mode, so the bytes arrive as written.
enum class Output { kCapture, kClosedPipe, kFull, kClosed, kPipe, kTerminal };

struct CliRun {
  int status = -1;  // the exit status, or -1 when the child did not exit normally
  int signal = 0;   // the signal that ended the child, if one did
  std::string out;
  std::string err;
  long peakKiB = 0;  // the child's largest resident set
};

// The built program, or the one VANTREL_CLI_UNDER_TEST names (to see a test fail on another build).
std::string ProgramUnderTest();

struct CliCall {
  std::vector<std::string> args;
  std::string input;
  std::optional<std::string> keywordVariable;  // VANTREL_KEYWORD; the child has no other variable
  Input inputKind = Input::kFile;
  Output outputKind = Output::kCapture;
  bool asNobody = false;     // as user nobody when run by root, whom no file mode keeps out
  bool nonBlocking = false;  // the input and output pipes left non-blocking, as some parents do
  std::string program = ProgramUnderTest();
};

CliRun RunCli(const CliCall& call);

// A file of the given text in the temporary folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& contents);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The contents of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace vantrel::testing
