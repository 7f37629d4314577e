// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "run_cli.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantrel::testing {
namespace {

std::string ReadAll(int fd) {
  std::string text;
  lseek(fd, 0, SEEK_SET);
  char buffer[65536];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  return text;
}

int MakeTemp() {
  char name[] = "/tmp/vantrel-cli-test-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  unlink(name);
  return fd;
}

void WriteAllOrThrow(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = write(fd, text.data() + done, text.size() - done);
    if (put <= 0) return;  // the child may stop reading early; that is its business
    done += put;
  }
}

// Feeds `input` to `writeFd` (closed at its end) while collecting `readFd` until it ends.
std::string Exchange(int writeFd, const std::string& input, int readFd) {
  std::string got;
  std::size_t done = 0;
  // A blocking write of the whole input would wait for a child that waits for us to read.
  for (const int fd : {writeFd, readFd}) {
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  if (input.empty() && writeFd >= 0) close(writeFd), writeFd = -1;
  char buffer[65536];
  while (writeFd >= 0 || readFd >= 0) {
    pollfd fds[2] = {{writeFd, POLLOUT, 0}, {readFd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (writeFd >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t put = write(writeFd, input.data() + done, input.size() - done);
      if (put > 0) done += put;
      if ((put < 0 && errno != EAGAIN) || done == input.size()) close(writeFd), writeFd = -1;
    }
    if (readFd >= 0 && (fds[1].revents & (POLLIN | POLLERR | POLLHUP))) {
      const ssize_t n = read(readFd, buffer, sizeof buffer);
      if (n > 0) {
        got.append(buffer, n);
      } else if (n < 0 && errno == EAGAIN) {
        continue;
      } else {
        close(readFd), readFd = -1;  // the end, or EIO once a terminal's other side has closed
      }
    }
  }
  return got;
}

// A copy of `program` in a folder of its own that every user may enter: the build folder may sit
// in a clone that only its owner can reach. Made once, removed at exit.
class ReachableCopy {
 public:
  explicit ReachableCopy(const std::string& program) {
    char name[] = "/tmp/vantrel-cli-shared-XXXXXX";
    if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
    folder_ = name;
    chmod(folder_.c_str(), 0755);
    path_ = folder_ + "/vantrel-cli";
    std::ifstream from(program, std::ios::binary);
    std::ofstream(path_, std::ios::binary) << from.rdbuf();
    chmod(path_.c_str(), 0755);
  }
  ~ReachableCopy() {
    unlink(path_.c_str());
    rmdir(folder_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

std::string ForNobody(const std::string& program) {
  static const ReachableCopy copy(program);
  return copy.path();
}

}  // namespace

std::string ProgramUnderTest() {
  const char* other = std::getenv("VANTREL_CLI_UNDER_TEST");
  return other && *other ? other : VANTREL_CLI_PATH;
}

TempFile::TempFile(const std::string& contents) {
  char name[] = "/tmp/vantrel-cli-test-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  WriteAllOrThrow(fd, contents);
  close(fd);
  path_ = name;
}

TempFile::~TempFile() { unlink(path_.c_str()); }

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

CliRun RunCli(const CliCall& call) {
  std::signal(SIGPIPE, SIG_IGN);  // the child may close its input early
  const int outFd = MakeTemp();
  const int errFd = MakeTemp();
  int inFd = -1;
  int inPipe[2] = {-1, -1};
  if (call.inputKind == Input::kFile) {
    inFd = MakeTemp();
    WriteAllOrThrow(inFd, call.input);
    lseek(inFd, 0, SEEK_SET);
  } else if (pipe(inPipe) != 0) {
    throw std::runtime_error("pipe failed");
  }
  // outRead/outWrite: the parent's and the child's ends of a pipe or terminal for the output.
  int outRead = -1;
  int outWrite = -1;
  if (call.outputKind == Output::kClosedPipe || call.outputKind == Output::kPipe) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
    outRead = ends[0];
    outWrite = ends[1];
    if (call.outputKind == Output::kClosedPipe) close(outRead), outRead = -1;  // nobody reads it
  } else if (call.outputKind == Output::kTerminal) {
    outRead = posix_openpt(O_RDWR | O_NOCTTY);
    if (outRead < 0 || grantpt(outRead) != 0 || unlockpt(outRead) != 0) {
      throw std::runtime_error("no pseudo-terminal");
    }
    outWrite = open(ptsname(outRead), O_RDWR | O_NOCTTY);
    termios mode;
    tcgetattr(outWrite, &mode);
    cfmakeraw(&mode);
    tcsetattr(outWrite, TCSANOW, &mode);
  }
  if (call.nonBlocking) {
    for (const int fd : {inPipe[0], outWrite}) {
      if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
  }

  const bool asNobody = call.asNobody && geteuid() == 0;
  std::vector<std::string> argv{asNobody ? ForNobody(call.program) : call.program};
  argv.insert(argv.end(), call.args.begin(), call.args.end());
  std::vector<char*> argp;
  for (auto& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);
  std::string variable = "VANTREL_KEYWORD=" + call.keywordVariable.value_or("");
  std::vector<char*> envp;
  if (call.keywordVariable) envp.push_back(variable.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(call.inputKind == Input::kFile ? inFd : inPipe[0], 0);
    if (call.outputKind == Output::kCapture) dup2(outFd, 1);
    if (outWrite >= 0) dup2(outWrite, 1);
    if (call.outputKind == Output::kFull) dup2(open("/dev/full", O_WRONLY), 1);
    if (call.outputKind == Output::kClosed) close(1);
    dup2(errFd, 2);
    if (inPipe[1] >= 0) close(inPipe[1]);
    if (outRead >= 0) close(outRead);
    if (asNobody && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
    execve(argp[0], argp.data(), envp.data());
    _exit(127);
  }
  if (outWrite >= 0) close(outWrite);
  CliRun run;
  if (call.inputKind == Input::kPipe) close(inPipe[0]);
  if (outRead >= 0) {
    run.out = Exchange(call.inputKind == Input::kPipe ? inPipe[1] : -1, call.input, outRead);
  } else if (call.inputKind == Input::kPipe) {
    WriteAllOrThrow(inPipe[1], call.input);
    close(inPipe[1]);
  }
  if (inFd >= 0) close(inFd);
  int raw = 0;
  rusage usage{};
  wait4(pid, &raw, 0, &usage);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  run.peakKiB = usage.ru_maxrss;
  if (outRead < 0) run.out = ReadAll(outFd);
  run.err = ReadAll(errFd);
  close(outFd);
  close(errFd);
  return run;
}

}  // namespace vantrel::testing
