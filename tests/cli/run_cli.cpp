#include "run_cli.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

TempFile::TempFile(const std::string& contents) {
  char name[] = "/tmp/vantrel-cli-test-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  WriteAllOrThrow(fd, contents);
  close(fd);
  path_ = name;
}

TempFile::~TempFile() { unlink(path_.c_str()); }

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
  int outPipe[2] = {-1, -1};
  if (call.outputKind == Output::kClosedPipe && pipe(outPipe) != 0) {
    throw std::runtime_error("pipe failed");
  }
  if (outPipe[0] >= 0) close(outPipe[0]);  // nobody will ever read it

  std::vector<std::string> argv{VANTREL_CLI_PATH};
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
    if (call.outputKind == Output::kClosedPipe) dup2(outPipe[1], 1);
    if (call.outputKind == Output::kFull) dup2(open("/dev/full", O_WRONLY), 1);
    if (call.outputKind == Output::kClosed) close(1);
    dup2(errFd, 2);
    if (inPipe[1] >= 0) close(inPipe[1]);
    if (call.asNobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
    execve(argp[0], argp.data(), envp.data());
    _exit(127);
  }
  if (outPipe[1] >= 0) close(outPipe[1]);
  if (call.inputKind == Input::kPipe) {
    close(inPipe[0]);
    WriteAllOrThrow(inPipe[1], call.input);
    close(inPipe[1]);
  } else {
    close(inFd);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll(outFd);
  run.err = ReadAll(errFd);
  close(outFd);
  close(errFd);
  return run;
}

}  // namespace vantrel::testing
