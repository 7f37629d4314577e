// Runs the built vantrel-cli as a child process, with standard input from a file or a pipe, and
// collects what it writes and its exit status.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrel::testing {

enum class Input { kFile, kPipe };
// kFull: /dev/full, every write fails; kClosed: started with descriptor 1 closed, as by `>&-`.
enum class Output { kCapture, kClosedPipe, kFull, kClosed };

struct CliRun {
  int status = -1;  // the exit status, or -1 when the child did not exit normally
  std::string out;
  std::string err;
};

struct CliCall {
  std::vector<std::string> args;
  std::string input;
  std::optional<std::string> keywordVariable;  // VANTREL_KEYWORD; the child has no other variable
  Input inputKind = Input::kFile;
  Output outputKind = Output::kCapture;
  bool asNobody = false;  // as user nobody when run by root, whom no file mode keeps out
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

}  // namespace vantrel::testing
