// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "cli/options.h"

#include <gtest/gtest.h>

namespace vantrel::cli {
namespace {

TEST(ParseArguments, OptionsInAnyOrderAndEveryWayOfGivingAValue) {
  struct Case {
    const char* reason;
    std::vector<std::string_view> args;
    Command command;
    std::optional<std::string> keyword;
    std::optional<std::string> file;
    bool raw;
  };
  const Case cases[] = {
      {"-k then its value", {"encipher", "-k", "secret"}, Command::kEncipher, "secret", {}, false},
      {"-k glued to its value", {"decipher", "-ksecret"}, Command::kDecipher, "secret", {}, false},
      {"--keyword=", {"--keyword=a b", "rc4-encipher"}, Command::kRC4Encipher, "a b", {}, false},
      {"a value that looks like an option",
       {"rc4-decipher", "-k", "--raw"},
       Command::kRC4Decipher,
       "--raw",
       {},
       false},
      {"--keyword-file and --raw before the command",
       {"--raw", "--keyword-file", "k.txt", "alphabet"},
       Command::kAlphabet,
       {},
       "k.txt",
       true},
      {"--keyword-file=",
       {"encipher", "--keyword-file=k.txt"},
       Command::kEncipher,
       {},
       "k.txt",
       false},
      {"rot13 alone", {"rot13", "--raw"}, Command::kRot13, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto parsed = ParseArguments(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const auto& o = std::get<Options>(parsed);
    EXPECT_EQ(o.command, c.command);
    EXPECT_EQ(o.keyword, c.keyword);
    EXPECT_EQ(o.keywordFile, c.file);
    EXPECT_EQ(o.raw, c.raw);
  }
}

TEST(ParseArguments, TheSearchOptionsOfTheSolvers) {
  struct Case {
    const char* reason;
    std::vector<std::string_view> args;
    Command command;
    std::size_t top;
    bool quiet;
    std::optional<std::string> crib;
    unsigned threads;
    std::string prefix;
  };
  const Case cases[] = {
      {"the defaults", {"solve-keyword"}, Command::kSolveKeyword, 3, false, {}, 0, ""},
      {"each option as two arguments",
       {"solve-rc4", "--top", "5", "--crib", "Dear ", "--threads", "2", "--key-prefix", "x7"},
       Command::kSolveRC4,
       5,
       false,
       "Dear ",
       2,
       "x7"},
      {"each option with =, before the command",
       {"--top=1", "--crib=Me", "--threads=4", "--key-prefix=Q", "solve-rc4"},
       Command::kSolveRC4,
       1,
       false,
       "Me",
       4,
       "Q"},
      {"-q", {"solve-keyword", "-q"}, Command::kSolveKeyword, 3, true, {}, 0, ""},
      {"--quiet, and a crib that looks like an option",
       {"solve-rc4", "--quiet", "--crib", "--top"},
       Command::kSolveRC4,
       3,
       true,
       "--top",
       0,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto parsed = ParseArguments(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<Failure>(parsed).message;
    const auto& o = std::get<Options>(parsed);
    EXPECT_EQ(o.command, c.command);
    EXPECT_EQ(o.top, c.top);
    EXPECT_EQ(o.quiet, c.quiet);
    EXPECT_EQ(o.crib, c.crib);
    EXPECT_EQ(o.threads, c.threads);
    EXPECT_EQ(o.keyPrefix, c.prefix);
  }
  const struct {
    std::vector<std::string_view> args;
    const char* message;
  } refused[] = {
      {{"solve-keyword", "--top", "1001"}, "--top needs a number from 1 to 1000, not 1001"},
      {{"solve-keyword", "--top", "2x"}, "--top needs a number from 1 to 1000, not 2x"},
      {{"solve-rc4", "--threads", "0"}, "--threads needs a number from 1 to 1024, not 0"},
      {{"solve-keyword", "--crib", "Me"}, "--crib is for solve-rc4 only"},
      {{"rot13", "--quiet"}, "--quiet is for solve-keyword and solve-rc4 only"},
      {{"alphabet", "-k", "zebra", "--key-prefix", "Z"},
       "--key-prefix is for solve-keyword and solve-rc4 only"},
      {{"solve-rc4", "--raw"}, "--raw is not for solve-rc4"},
      {{"solve-keyword", "-k", "zebra"}, "solve-keyword takes no keyword"},
      {{"solve-rc4", "--top"}, "--top needs a value"},
  };
  for (const auto& r : refused) {
    const auto parsed = ParseArguments(r.args);
    ASSERT_TRUE(std::holds_alternative<Failure>(parsed)) << r.message;
    EXPECT_EQ(std::get<Failure>(parsed).message,
              std::string(r.message) + " (see vantrel-cli --help)");
  }
}

TEST(ParseArguments, OperandsOutputAndWrap) {
  struct Case {
    const char* reason;
    std::vector<std::string_view> args;
    std::vector<std::string> inputs;
    std::optional<std::string> output;
    std::size_t wrap;
  };
  const Case cases[] = {
      {"no operand: standard input alone", {"rot13"}, {}, {}, 0},
      {"operands in order, - among them", {"rot13", "b", "-", "a"}, {"b", "-", "a"}, {}, 0},
      {"options between operands", {"rot13", "a", "-o", "out", "b"}, {"a", "b"}, "out", 0},
      {"--output=", {"rot13", "--output=out"}, {}, "out", 0},
      {"-o glued", {"rot13", "-oout"}, {}, "out", 0},
      {"after --, a name that looks like an option",
       {"rot13", "--", "-o", "--raw"},
       {"-o", "--raw"},
       {},
       0},
      {"--wrap of whole groups", {"encipher", "-k", "zebra", "--wrap", "60"}, {}, {}, 60},
      {"--wrap= for rc4-encipher", {"rc4-encipher", "-k", "zebra", "--wrap=3"}, {}, {}, 3},
      {"--wrap 0 is one line", {"encipher", "-k", "zebra", "--wrap", "0"}, {}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto parsed = ParseArguments(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<Failure>(parsed).message;
    const auto& o = std::get<Options>(parsed);
    EXPECT_EQ(o.inputs, c.inputs);
    EXPECT_EQ(o.output, c.output);
    EXPECT_EQ(o.wrap, c.wrap);
  }
}

TEST(ParseArguments, HelpAndVersionWinOverEverythingElse) {
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseArguments({"encipher", "--help"})));
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseArguments({"-h", "bogus"})));
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(ParseArguments({"--version"})));
}

TEST(ParseArguments, MistakesAreFailuresThatPointToHelp) {
  const std::vector<std::string_view> cases[] = {
      {},                                              // no command
      {"--raw"},                                       // still no command
      {"encrypt"},                                     // no such command
      {"alphabet", "-k", "zebra", "file"},             // alphabet reads no input
      {"rot13", "--wrap", "12"},                       // nothing to wrap
      {"encipher", "--wrap", "5"},                     // narrower than a group
      {"rc4-encipher", "--wrap", "-3"},                // no number
      {"rc4-encipher", "--wrap", "12x"},               // no number
      {"rot13", "-o"},                                 // a value missing
      {"encipher", "-x"},                              // no such option
      {"encipher", "--keyword"},                       // a value missing
      {"encipher", "--keyword-file"},                  // a value missing
      {"encipher", "-k", "a", "--keyword-file", "f"},  // two sources
      {"rot13", "-k", "secret"},                       // a keyword it would ignore
  };
  for (const auto& args : cases) {
    const auto parsed = ParseArguments(args);
    ASSERT_TRUE(std::holds_alternative<Failure>(parsed)) << args.size();
    EXPECT_NE(std::get<Failure>(parsed).message.find("--help"), std::string::npos);
  }
}

}  // namespace
}  // namespace vantrel::cli
