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
