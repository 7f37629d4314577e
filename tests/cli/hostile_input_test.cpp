// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The built program against hostile input: bytes that are no UTF-8, a standard output that is
// closed, and keyword files that cannot be read or hold nothing. Each ends in a clear one-line
// error and exit status 1, or, for an empty keyword, in the keyword warning and status 2.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ciphers/rot13/rot13.h"
#include "run_cli.h"

namespace vantrel {
namespace {

using testing::CliCall;
using testing::CliRun;
using testing::RunCli;
using testing::TempFile;

constexpr char kWarning[] = "vantrel-cli: Keyword must have at least 5 unique letters.\n";

bool IsOneLineError(const std::string& err) {
  return err.rfind("vantrel-cli: ", 0) == 0 && err.find('\n') == err.size() - 1;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

CliCall ClosedOutput(std::vector<std::string> args, std::string input) {
  CliCall call{std::move(args), std::move(input), {}};
  call.outputKind = testing::Output::kClosed;
  return call;
}

CliCall AsNobody(std::vector<std::string> args, std::string input) {
  CliCall call{std::move(args), std::move(input), {}};
  call.asNobody = true;
  return call;
}

TEST(HostileInput, InvalidUtf8IsStatusOneNamingTheByteWithTheOutputBeforeIt) {
  struct Case {
    const char* reason;
    std::string bytes;  // after "ab", so the bad byte is byte 2
  };
  const Case cases[] = {
      {"a byte that never starts a character", "\xFF"},
      {"a continuation byte alone", "\x80zz"},
      {"an overlong encoding of '/'", "\xC0\xAF"},
      {"a surrogate encoded as UTF-8", "\xED\xA0\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
      {"a sequence cut short by the next character", "\xE2\x82z"},
      {"a sequence cut short by the end of the input", "\xE2\x82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    for (const auto kind : {testing::Input::kFile, testing::Input::kPipe}) {
      const CliRun run = RunCli({{"rot13"}, "ab" + c.bytes, {}, kind});
      EXPECT_EQ(run.status, 1);
      EXPECT_TRUE(IsOneLineError(run.err)) << run.err;
      EXPECT_TRUE(Contains(run.err, "not valid UTF-8 (at byte 2)")) << run.err;
      EXPECT_EQ(run.out, "NO");  // what came before the bad byte
    }
    // The same bytes are character codes with --raw.
    const CliRun raw = RunCli({{"rot13", "--raw"}, "ab" + c.bytes, {}});
    EXPECT_EQ(raw.status, 0);
    EXPECT_EQ(raw.out, "NO" + ROT13(c.bytes));
  }

  // Far into the input, past the first piece read, the position is still the byte's own.
  const std::string far = std::string(100'000, 'a') + "\xFF";
  EXPECT_TRUE(Contains(RunCli({{"rot13"}, far, {}}).err, "(at byte 100000)"));

  // In the keyword, from each of its three sources.
  const TempFile file("zeb\xFFra\n");
  for (const CliCall& call : {CliCall{{"encipher", "--keyword-file", file.path()}, "abc", {}},
                              CliCall{{"encipher"}, "abc", "zeb\xFFra"},
                              CliCall{{"encipher", "-k", "zeb\xFFra"}, "abc", {}}}) {
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vantrel-cli: the keyword is not valid UTF-8\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(HostileInput, AClosedStandardOutputIsStatusOneWithTheReason) {
  const TempFile keyword("zebra\n");
  struct Case {
    const char* reason;
    std::vector<std::string> args;
    std::string input;
  };
  const Case cases[] = {
      {"a short output", {"rot13"}, "abc"},
      {"an output of many pieces", {"rot13"}, std::string(1 << 20, 'a')},
      {"RC4 from a file it checks first", {"rc4-encipher", "-k", "Key42"}, "abc"},
      // The keyword file takes descriptor 1 while it is read; the output must not go there.
      {"a keyword file opened where the output was",
       {"encipher", "--keyword-file", keyword.path()},
       "abc"},
      {"alphabet", {"alphabet", "-k", "zebra"}, ""},
      {"--help", {"--help"}, ""},
      {"--version", {"--version"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const CliRun run = RunCli(ClosedOutput(c.args, c.input));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vantrel-cli: cannot write the output: Bad file descriptor\n");
  }
  // The keyword file is as it was.
  EXPECT_EQ(RunCli({{"encipher", "--keyword-file", keyword.path()}, "abc", {}}).out, "ZCI");
}

TEST(HostileInput, AnUnreadableKeywordFileIsStatusOneNamingTheFileAndTheReason) {
  // As root, the cases run as nobody, from a copy of the program that nobody can reach.
  if (const CliRun probe = RunCli(AsNobody({"--version"}, "")); probe.status != 0) {
    GTEST_SKIP() << "user nobody cannot run a copy of vantrel-cli here (status " << probe.status
                 << "), so no file mode would keep this process out";
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vantrel-hostile-" + std::to_string(getpid()));
  std::filesystem::create_directory(dir);
  const std::string locked = dir / "locked";
  std::fclose(std::fopen(locked.c_str(), "w"));
  chmod(locked.c_str(), 0);
  const std::string loop = dir / "loop";
  symlink(loop.c_str(), loop.c_str());
  const std::string dirPath = dir;
  const std::string notADir = locked + "/key";
  struct Case {
    const char* reason;
    std::string path;
    std::string why;
  };
  const Case cases[] = {
      {"no permission to read", locked, "Permission denied"},
      {"a directory", dirPath, "Is a directory"},
      {"a symbolic link to itself", loop, "Too many levels of symbolic links"},
      {"a path through a file", notADir, "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const CliRun run = RunCli(AsNobody({"encipher", "--keyword-file", c.path}, "abc"));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(IsOneLineError(run.err)) << run.err;
    EXPECT_TRUE(Contains(run.err, c.path + ": " + c.why)) << run.err;
    EXPECT_EQ(run.out, "");
  }
  std::filesystem::remove_all(dir);
}

TEST(HostileInput, AnEmptyKeywordFileIsTheKeywordWarning) {
  struct Case {
    const char* reason;
    std::string contents;
  };
  const Case cases[] = {
      {"no bytes at all", ""},
      {"a line break alone", "\n"},
      {"a CR LF alone", "\r\n"},
      {"the keyword on the second line, which is never read", "\nzebra\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const TempFile file(c.contents);
    for (const char* command : {"encipher", "rc4-encipher", "alphabet"}) {
      const CliRun run = RunCli({{command, "--keyword-file", file.path()}, "abc", {}});
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, kWarning);
      EXPECT_EQ(run.out, "");
    }
  }
}

}  // namespace
}  // namespace vantrel
