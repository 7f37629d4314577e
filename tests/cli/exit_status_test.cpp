// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The built program as scripts meet it: exit statuses, what goes to which stream, and where the
// keyword comes from.
#include <gtest/gtest.h>

#include <csignal>

#include "ciphers/hex/spaced_hex.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/rc4.h"
#include "ciphers/rc4/rc4_commands.h"
#include "run_cli.h"

namespace vantrel {
namespace {

using testing::CliCall;
using testing::Input;
using testing::Output;
using testing::RunCli;

constexpr char kWarning[] = "vantrel-cli: Keyword must have at least 5 unique letters.\n";

bool IsOneLineError(const std::string& err) {
  return err.rfind("vantrel-cli: ", 0) == 0 && err.find('\n') == err.size() - 1;
}

struct StatusCase {
  const char* reason;
  CliCall call;
  int status;
};

TEST(ExitStatus, UsageAndInputErrorsAreOneLineAndStatusOne) {
  const StatusCase cases[] = {
      {"no command", {{}, "", {}}, 1},
      {"unknown command", {{"scramble", "-k", "keyword"}, "", {}}, 1},
      {"a second command is taken for a missing file",
       {{"encipher", "decipher", "-k", "keyword"}, "", {}},
       1},
      {"unknown option", {{"encipher", "--fast", "-k", "keyword"}, "", {}}, 1},
      {"-k without its value", {{"encipher", "-k"}, "", {}}, 1},
      {"no keyword from anywhere", {{"encipher"}, "abc", {}}, 1},
      {"both -k and --keyword-file",
       {{"encipher", "-k", "keyword", "--keyword-file", "/x"}, "", {}},
       1},
      {"a keyword file that is not there",
       {{"encipher", "--keyword-file", "/nonexistent/key"}, "", {}},
       1},
      {"rot13 given a keyword", {{"rot13", "-k", "keyword"}, "abc", {}}, 1},
      {"invalid UTF-8 input", {{"encipher", "-k", "keyword"}, "ab\xFF", {}}, 1},
      {"input ending inside a UTF-8 sequence", {{"rot13"}, "ab\xE2\x82", {}}, 1},
      {"invalid UTF-8 keyword", {{"encipher", "-k", "key\xFFword"}, "abc", {}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto run = RunCli(c.call);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(IsOneLineError(run.err)) << run.err;
  }
}

TEST(ExitStatus, ShortKeywordIsStatusTwoWithTheWarningAndNothingWritten) {
  const StatusCase cases[] = {
      {"four distinct letters for the letter cipher",
       {{"encipher", "-k", "abcdabcd"}, "hello", {}},
       2},
      {"decipher too", {{"decipher", "-k", "a b c d"}, "hello", {}}, 2},
      {"four letters or digits for RC4", {{"rc4-encipher", "-k", "ab-12"}, "hello", {}}, 2},
      {"RC4 decipher checks the key before any bad pair is read",
       {{"rc4-decipher", "-k", "abc"}, "4F 4 ", {}},
       2},
      {"an empty VANTREL_KEYWORD is a keyword, and too short", {{"encipher"}, "hello", ""}, 2},
      {"alphabet", {{"alphabet", "-k", "zzzz"}, "", {}}, 2},
      {"the same from a pipe", {{"encipher", "-k", "abc"}, "hello", {}, Input::kPipe}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto run = RunCli(c.call);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, kWarning);
    EXPECT_EQ(run.out, "");
  }
}

TEST(ExitStatus, BadHexPairsAreStatusThreeWithOutputStillWritten) {
  const std::string key = "Key42";
  // "4F 4 ": the lone 4 pairs with the last blank, a bad pair decoded as code 0.
  const auto run = RunCli({{"rc4-decipher", "--raw", "-k", key}, "4F 4 ", {}});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "vantrel-cli: Error in Hex string! (4 )\n");
  EXPECT_EQ(run.out, RC4Transform(std::string("\x4F\x00", 2), key));

  // Cipher text written by rc4-encipher decodes cleanly: status 0, nothing on standard error.
  const std::string plain = "Attack at dawn\n";
  const auto back = RunCli({{"rc4-decipher", "-k", key}, *RC4Encipher(plain, key), {}});
  EXPECT_EQ(back.status, 0);
  EXPECT_EQ(back.err, "");
  EXPECT_EQ(back.out, plain);
}

TEST(ExitStatus, KeywordSourcesAndTheirPrecedence) {
  const std::string text = "Meet me at noon";
  auto encipheredWith = [&](std::string_view keyword) { return *Encipher(text, keyword); };
  // Each second line would change the keyword letters, were it read.
  const testing::TempFile crlf("abcde\r\nfghij\r\n");
  const testing::TempFile lf("zebra\nquick\n");
  const testing::TempFile noBreak("quickly");
  struct SourceCase {
    const char* reason;
    CliCall call;
    std::string keyword;
  };
  const SourceCase cases[] = {
      {"-k", {{"encipher", "-k", "wizard"}, text, {}}, "wizard"},
      {"--keyword=", {{"encipher", "--keyword=wizard"}, text, {}}, "wizard"},
      {"-k wins over the variable", {{"encipher", "-k", "wizard"}, text, "zebras"}, "wizard"},
      {"the variable alone", {{"encipher"}, text, "zebras"}, "zebras"},
      {"first line of a CR LF file",
       {{"encipher", "--keyword-file", crlf.path()}, text, {}},
       "abcde"},
      {"first line of an LF file", {{"encipher", "--keyword-file", lf.path()}, text, {}}, "zebra"},
      {"a file without a line break",
       {{"encipher", "--keyword-file=" + noBreak.path()}, text, {}},
       "quickly"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto run = RunCli(c.call);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, encipheredWith(c.keyword));
  }
  // Four key characters on the first line: too short, though the second line would complete it.
  const testing::TempFile four("abcd\r\nefgh\n");
  EXPECT_EQ(RunCli({{"rc4-encipher", "--keyword-file", four.path()}, "x", {}}).status, 2);
}

TEST(ExitStatus, RC4EncipherRefusesCharactersOutsideTheSet) {
  const std::string before = "Price: 5 \xE2\x82\xAC, ";                 // € has a code
  const std::string input = before + "\xCE\xA9 \xE2\x9C\x93 \xCE\xA9";  // Ω ✓ Ω have none

  // A regular file is checked whole first: nothing written, every such character named once.
  const auto file = RunCli({{"rc4-encipher", "-k", "Key42"}, input, {}, Input::kFile});
  EXPECT_EQ(file.status, 1);
  EXPECT_EQ(file.out, "");
  EXPECT_TRUE(IsOneLineError(file.err)) << file.err;
  EXPECT_NE(file.err.find("U+03A9"), std::string::npos);
  EXPECT_NE(file.err.find("U+2713"), std::string::npos);

  // A pipe cannot be read twice: the output stops just before the first one.
  const auto pipe = RunCli({{"rc4-encipher", "-k", "Key42"}, input, {}, Input::kPipe});
  EXPECT_EQ(pipe.status, 1);
  EXPECT_EQ(pipe.out, SpacedHex(RC4Transform("Price: 5 \x80, ", "Key42")));
  EXPECT_TRUE(IsOneLineError(pipe.err)) << pipe.err;

  // The check leaves a file that is fine where it found it.
  const auto fine = RunCli({{"rc4-encipher", "-k", "Key42"}, before, {}, Input::kFile});
  EXPECT_EQ(fine.status, 0);
  EXPECT_EQ(fine.out, SpacedHex(RC4Transform("Price: 5 \x80, ", "Key42")));

  // With --raw every byte is a code, so nothing is outside.
  EXPECT_EQ(RunCli({{"rc4-encipher", "--raw", "-k", "Key42"}, input, {}}).status, 0);
}

TEST(ExitStatus, AClosedPipeEndsQuietlyAndAFullDiskIsStatusOne) {
  const std::string big(1 << 20, 'a');  // more than one piece, so writes happen mid-stream
  for (const std::string& input : {std::string("abc"), big}) {
    SCOPED_TRACE(input.size());
    // As cat and tr: killed by SIGPIPE, which a shell shows as 141, and nothing said.
    const auto closed = RunCli({{"rot13"}, input, {}, Input::kPipe, Output::kClosedPipe});
    EXPECT_EQ(closed.signal, SIGPIPE);
    EXPECT_EQ(closed.err, "");
    const auto full = RunCli({{"rot13"}, input, {}, Input::kPipe, Output::kFull});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "vantrel-cli: cannot write the output: No space left on device\n");
  }
}

TEST(ExitStatus, HelpAndVersion) {
  const auto help = RunCli({{"--help"}, "", {}});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: vantrel-cli COMMAND"), std::string::npos);
  // It warns that -k shows in the process list and names the other two ways.
  EXPECT_NE(help.out.find("Other users of this machine can see"), std::string::npos);
  EXPECT_NE(help.out.find("--keyword-file"), std::string::npos);
  EXPECT_NE(help.out.find("VANTREL_KEYWORD"), std::string::npos);

  // Everything a script writer looks for: operands, the output file, wrapping, every status.
  for (const char* part : {"[FILE...]", "-o, --output FILE", "--wrap N", "  2  ", "  3  ", "141",
                           "the environment variable\nVANTREL_KEYWORD"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }

  const auto version = RunCli({{"--version"}, "", {}});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("vantrel-cli ", 0), 0u);
  EXPECT_NE(version.out.find("\nLicense MIT"), std::string::npos) << version.out;
  EXPECT_EQ(version.out.back(), '\n');
}

}  // namespace
}  // namespace vantrel
