// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The built program as a Unix tool beside cat and tr: file operands, -o, closed pipes, messages,
// terminals, --wrap, where the keyword file may be, and bounded memory and blocking.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ciphers/charset/windows1252.h"
#include "ciphers/hex/hex_string.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/kelvaro_encryption.h"
#include "ciphers/rc4/rc4_commands.h"
#include "ciphers/rot13/rot13.h"
#include "cli/diagnostic.h"
#include "run_cli.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::CliCall;
using testing::CliRun;
using testing::Input;
using testing::Output;
using testing::ReadFile;
using testing::RunCli;
using testing::TempFile;

// A folder of its own, so a test can see every file the program leaves in it.
class Folder {
 public:
  Folder() {
    std::string name = (fs::temp_directory_path() / "vantrel-cli-folder-XXXXXX").string();
    path_ = mkdtemp(name.data());
  }
  ~Folder() { fs::remove_all(path_); }
  std::string Put(const std::string& name, const std::string& contents) const {
    const std::string path = (path_ / name).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(contents.data(), 1, contents.size(), file);
    std::fclose(file);
    return path;
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

TEST(Files, OperandsAreReadInOrderAsOneStreamWithDashForStandardInput) {
  const Folder folder;
  const std::string a = folder.Put("a", "ab");
  const std::string b = folder.Put("b", "cd");
  // A character split between two files is one character of the one stream.
  const std::string head = folder.Put("head", "x\xC3");
  const std::string tail = folder.Put("tail", "\xA9y");
  struct Case {
    const char* reason;
    std::vector<std::string> operands;
    std::string out;
  };
  const Case cases[] = {
      {"no operand: standard input", {}, "KL"},
      {"- alone", {"-"}, "KL"},
      {"two files in order", {a, b}, "NOPQ"},
      {"two files the other way", {b, a}, "PQNO"},
      {"- first", {"-", a}, "KLNO"},
      {"- between files", {a, "-", b}, "NOKLPQ"},
      {"- last", {b, "-"}, "PQKL"},
      {"- twice: standard input ends once", {"-", a, "-"}, "KLNO"},
      {"the same file twice", {a, a}, "NONO"},
      {"a UTF-8 character split between files", {head, tail}, "K\xC3\x89L"},
  };
  for (const Case& c : cases) {
    for (const Input kind : {Input::kFile, Input::kPipe}) {
      SCOPED_TRACE(std::string(c.reason) + (kind == Input::kFile ? " (file)" : " (pipe)"));
      std::vector<std::string> args{"rot13"};
      args.insert(args.end(), c.operands.begin(), c.operands.end());
      const CliRun run = RunCli({args, "xy", {}, kind});
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(Files, AnInputThatCannotBeReadIsNamedBeforeAnythingIsWritten) {
  const Folder folder;
  const std::string good = folder.Put("good", std::string(200'000, 'a'));
  const std::string missing = folder.Path("missing");
  const std::string odd = folder.Path("two\nlines");
  fs::create_directory(folder.Path("dir"));
  struct Case {
    const char* reason;
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {"a missing file after a good one",
       {"rot13", good, missing},
       "vantrel-cli: cannot open " + missing + ": No such file or directory\n"},
      {"a folder",
       {"rot13", folder.Path("dir")},
       "vantrel-cli: cannot read " + folder.Path("dir") + ": Is a directory\n"},
      {"a name holding a line break, escaped",
       {"encipher", "-k", "zebra", good, odd},
       "vantrel-cli: cannot open " + folder.Path("two\\nlines") + ": No such file or directory\n"},
      {"RC4 before its check",
       {"rc4-encipher", "-k", "Key42", missing},
       "vantrel-cli: cannot open " + missing + ": No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const CliRun run = RunCli({c.args, "", {}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(Files, OutputReplacesTheFileOnlyWhenTheCommandSucceeds) {
  const std::string old = "the old contents\n";
  struct Case {
    const char* reason;
    std::vector<std::string> args;
    std::string input;
    Input kind;
    int status;
    bool replaced;
  };
  const Case cases[] = {
      {"done", {"rot13"}, "abc", Input::kFile, 0, true},
      {"bad hexadecimal pairs still give the output",
       {"rc4-decipher", "-k", "Key42"},
       "4F 4 ",
       Input::kFile,
       3,
       true},
      {"an empty output is an output", {"rot13"}, "", Input::kFile, 0, true},
      {"a short keyword", {"encipher", "-k", "abc"}, "abc", Input::kFile, 2, false},
      // The output up to the bad byte was written, to the temporary file only.
      {"invalid UTF-8 after a long good start",
       {"rot13"},
       std::string(300'000, 'a') + "\xFF",
       Input::kPipe,
       1,
       false},
      {"RC4 from a pipe stopping at a character it cannot encipher",
       {"rc4-encipher", "-k", "Key42"},
       std::string(200'000, 'a') + "\xCE\xA9",
       Input::kPipe,
       1,
       false},
      {"a missing input", {"rot13", "/nonexistent/input"}, "abc", Input::kFile, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const Folder folder;
    const std::string out = folder.Put("out", old);
    chmod(out.c_str(), 0640);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", out});
    const CliRun run = RunCli({args, c.input, {}, c.kind});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, "");
    CliCall plain{c.args, c.input, {}, c.kind};
    EXPECT_EQ(ReadFile(out), c.replaced ? RunCli(plain).out : old);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"out"});  // no temporary file left behind
    EXPECT_EQ(fs::status(out).permissions(), fs::perms(0640));
  }
}

TEST(Files, OutputMayBeAnInputOrANewFile) {
  const Folder folder;
  const std::string text = std::string(300'000, 'x') + "end";
  const std::string same = folder.Put("same", text);
  // Read whole before it is replaced, as the temporary file takes the output.
  CliRun run = RunCli({{"rot13", same, "-o", same}, "", {}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(same), ROT13(text));

  const std::string fresh = folder.Path("fresh");
  run = RunCli({{"encipher", "-k", "zebra", "--output=" + fresh}, "attack", {}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(fresh), *Encipher("attack", "zebra"));
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0666 & ~mask));

  // A folder that cannot take the temporary file: nothing read, the reason named.
  run = RunCli({{"rot13", "-o", "/nonexistent/out"}, "abc", {}});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("/nonexistent/out: No such file or directory"), std::string::npos)
      << run.err;
}

TEST(Pipes, AReaderThatGoesAwayEndsTheProgramQuietlyWithStatus141) {
  const TempFile key("zebra\n");
  struct Case {
    const char* reason;
    std::string command;
  };
  const Case cases[] = {
      {"rot13", "vantrel-cli rot13"},
      {"RC4 with a checked file", "vantrel-cli rc4-encipher --keyword-file " + key.path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const TempFile err("");
    // What a shell shows: the program's status in the pipeline and what it wrote to stderr.
    const std::string pipeline =
        "PATH=" + fs::path(testing::ProgramUnderTest()).parent_path().string() +
        ":/usr/bin:/bin; head -c 2000000 /dev/zero | tr '\\0' a | " + c.command + " 2>" +
        err.path() + " | head -c1 >/dev/null; exit ${PIPESTATUS[2]}";
    CliCall shell{{"-c", pipeline}, "", {}};
    shell.program = "/bin/bash";
    const CliRun run = RunCli(shell);
    EXPECT_EQ(run.status, 141);
    EXPECT_EQ(ReadFile(err.path()), "");
  }
}

TEST(Messages, ControlCharactersInAMessageAreEscapedSoItStaysOneLine) {
  struct Case {
    const char* reason;
    std::string last;  // the last character of the cipher text, which a bad pair takes
    std::string shown;
  };
  const Case cases[] = {
      {"line feed", "\n", "\\n"},
      {"carriage return", "\r", "\\r"},
      {"tab", "\t", "\\t"},
      {"backslash", "\\", "\\\\"},
      {"NUL", std::string(1, '\0'), "\\x00"},
      {"escape", "\x1B", "\\x1B"},
      {"unit separator", "\x1F", "\\x1F"},
      {"delete", "\x7F", "\\x7F"},
      {"a printable character as it is", "~", "~"},
      {"a letter beyond ASCII as it is", "\xC3\xA9", "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const CliRun run = RunCli({{"rc4-decipher", "-k", "Key42"}, "4F 4" + c.last, {}});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "vantrel-cli: Error in Hex string! (4" + c.shown + ")\n");
  }
}

// The note for lower-case digits, and the pairs read, by the same input through the core.
TEST(Messages, NotesOnLowerCaseAndLoneDigitsChangeNeitherOutputNorStatus) {
  const std::string lowerNote =
      "vantrel-cli: note: lower-case a-f are not read as hexadecimal digits; convert with tr a-f "
      "A-F\n";
  auto loneNote = [](char digit) {
    return std::string("vantrel-cli: note: the last digit ") + digit +
           " has no second digit to make a pair and was dropped\n";
  };
  FILE* xxd = popen("printf 'Hello, world\\n' | xxd -p", "r");
  ASSERT_NE(xxd, nullptr);
  std::string fromXxd;
  for (int c; (c = std::fgetc(xxd)) != EOF;) fromXxd += static_cast<char>(c);
  ASSERT_EQ(pclose(xxd), 0) << "xxd is needed (scripts/packages.txt)";
  ASSERT_EQ(fromXxd, "48656c6c6f2c20776f726c640a\n");
  struct Case {
    const char* reason;
    std::string text;
    std::string notes;
  };
  const Case cases[] = {
      {"xxd -p output", fromXxd, lowerNote},
      {"lower case after digits", "4f 1a ", lowerNote},
      {"lower case before a digit", "DEAD beef00", lowerNote},
      {"a lower-case last character is read as a digit", "4f", ""},
      {"lower case far from digits", "ab 4F cd", ""},
      {"upper case as written by rc4-encipher", "4F 1A ", ""},
      {"a lone last digit", "E7 80 4F B4 E", loneNote('E')},
      {"a lone digit alone", "4", loneNote('4')},
      {"a last digit completing a pair across a separator", "4F4G1", ""},
      {"a lone digit before a blank is a bad pair, not dropped", "4F 4 ", ""},
      {"both notes", "4f 1a 2", lowerNote + loneNote('2')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    for (const bool raw : {false, true}) {
      std::vector<std::string> args{"rc4-decipher", "-k", "Key42"};
      if (raw) args.push_back("--raw");
      const CliRun run = RunCli({args, c.text, {}});
      const RC4Deciphered want = RC4Decipher(c.text, "Key42");
      std::string errors;
      for (const BadHexPair& pair : want.badPairs)
        errors += cli::Diagnostic(charset::ToUtf8(pair.Message()));
      EXPECT_EQ(run.status, want.badPairs.empty() ? 0 : 3);
      EXPECT_EQ(run.out, raw ? *want.output : charset::ToUtf8(*want.output));
      EXPECT_EQ(run.err, errors + c.notes);
    }
  }
}

TEST(Terminal, ALineBreakEndsTheOutputOnATerminalOnly) {
  struct Case {
    const char* reason;
    std::vector<std::string> args;
    std::string input;
    std::string onTerminal;
  };
  const Case cases[] = {
      {"an output without a line break gets one", {"rot13"}, "abc", "NOP\n"},
      {"one that has it keeps it alone", {"rot13"}, "abc\n", "NOP\n"},
      {"no output, no line", {"rot13"}, "", ""},
      {"RC4 hexadecimal",
       {"rc4-encipher", "-k", "Key42"},
       "a",
       HexString(RC4Transform("a", "Key42")) + "\n"},
      {"raw bytes", {"rot13", "--raw"}, "a\r", "N\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const CliRun tty = RunCli({c.args, c.input, {}, Input::kFile, Output::kTerminal});
    EXPECT_EQ(tty.status, 0) << tty.err;
    EXPECT_EQ(tty.out, c.onTerminal);
    // Into a pipe the bytes are the command's alone.
    const CliRun pipe = RunCli({c.args, c.input, {}, Input::kFile, Output::kPipe});
    const std::string bare = c.onTerminal.empty() || c.input.ends_with('\n')
                                 ? c.onTerminal
                                 : c.onTerminal.substr(0, c.onTerminal.size() - 1);
    EXPECT_EQ(pipe.out, bare);
  }
}

TEST(Wrap, LinesOfWholeGroupsThatReadBackToTheSameText) {
  std::string text;
  for (int n = 0; n < 400; ++n)
    text += "The quick brown fox jumps over the lazy dog " + std::to_string(n) + "\n";
  struct Case {
    const char* reason;
    std::string encipher;
    std::string decipher;
    std::size_t columns;
    std::size_t group;
  };
  const Case cases[] = {
      {"one letter group a line", "encipher", "decipher", 6, 6},
      {"columns between two group widths", "encipher", "decipher", 17, 6},
      {"mail width", "encipher", "decipher", 72, 6},
      {"one hexadecimal pair a line", "rc4-encipher", "rc4-decipher", 3, 3},
      {"columns between two pair widths", "rc4-encipher", "rc4-decipher", 64, 3},
      {"the width of base64", "rc4-encipher", "rc4-decipher", 76, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const CliRun flat = RunCli({{c.encipher, "-k", "zebra"}, text, {}});
    const CliRun wrapped =
        RunCli({{c.encipher, "-k", "zebra", "--wrap", std::to_string(c.columns)}, text, {}});
    ASSERT_EQ(wrapped.status, 0) << wrapped.err;
    std::istringstream lines(wrapped.out);
    std::string joined;
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), c.columns);
      EXPECT_EQ(line.size() % c.group == 0 || lines.peek() == EOF, true) << line;
      joined += line;
    }
    EXPECT_EQ(wrapped.out.back(), '\n');
    EXPECT_EQ(joined, flat.out);
    const CliRun back = RunCli({{c.decipher, "-k", "zebra"}, wrapped.out, {}});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.out, RunCli({{c.decipher, "-k", "zebra"}, flat.out, {}}).out);
  }
  // Nothing to wrap: no lone line break.
  EXPECT_EQ(RunCli({{"encipher", "-k", "zebra", "--wrap", "12"}, "123", {}}).out, "");
}

TEST(KeywordFile, TheInputItselfLosesNothingAndALongLineIsRefused) {
  const std::string text = std::string(100'000, 'q') + "the end";
  const std::string enciphered = *Encipher(text, "zebra");
  struct Case {
    const char* reason;
    Input kind;
    std::string input;
    int status;
    std::string out;
  };
  const Case cases[] = {
      // From a pipe the keyword line is taken and the text follows it, all of it.
      {"a pipe", Input::kPipe, "zebra\n" + text, 0, enciphered},
      // A regular file is opened afresh, from its start: the keyword line is part of the text.
      {"a regular file", Input::kFile, "zebra\n" + text, 0, *Encipher("zebra\n" + text, "zebra")},
      {"a line of exactly 1 MiB", Input::kPipe,
       "zebra" + std::string((1 << 20) - 5, '-') + "\n" + text, 0, enciphered},
      {"a line longer than 1 MiB", Input::kPipe, "zebra" + std::string(1 << 20, '-') + "\n" + text,
       1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const CliRun run = RunCli({{"encipher", "--keyword-file", "/dev/stdin"}, c.input, {}, c.kind});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
  // A file without any line break is not read without end.
  const CliRun zero = RunCli({{"encipher", "--keyword-file", "/dev/zero"}, "abc", {}});
  EXPECT_EQ(zero.status, 1);
  EXPECT_EQ(zero.err,
            "vantrel-cli: the first line of keyword file /dev/zero is longer than 1 MiB\n");
  if (testing::kPeakIsTheProgramsOwn) {
    EXPECT_LT(zero.peakKiB, 16 * 1024);
  }
}

TEST(Bounds, ManyDistinctCharactersOutsideTheSetAreCountedInBoundedMemory) {
  std::string text;
  std::size_t outside = 0;
  for (char32_t c = 0x100; c < 0x110000 && outside < 1'100'000; ++c) {
    if ((c >= 0xD800 && c < 0xE000) || charset::CodeOf(c)) continue;
    ++outside;
    if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (c >> 18));
      text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  text += "\xC4\x80\xC4\x81";  // repeats are not counted again
  const CliRun run = RunCli({{"rc4-encipher", "-k", "Key42"}, text, {}, Input::kFile});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("\"\xC4\x80\" (U+0100), "), std::string::npos) << run.err.substr(0, 300);
  EXPECT_NE(run.err.find(" and " + std::to_string(outside - 10) +
                         " other characters; nothing was enciphered"),
            std::string::npos)
      << run.err.substr(0, 300);
  if (testing::kPeakIsTheProgramsOwn) {
    EXPECT_LT(run.peakKiB, 16 * 1024);
  }
}

TEST(Bounds, NonBlockingPipesAreWaitedFor) {
  const std::string text(24 << 20, 'a');
  const CliRun run = RunCli({{"rot13"}, text, {}, Input::kPipe, Output::kPipe, false, true});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.size(), text.size());
  EXPECT_EQ(run.out, ROT13(text));
}

}  // namespace
}  // namespace vantrel
