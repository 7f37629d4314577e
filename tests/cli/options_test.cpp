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
      {"encipher", "rot13"},                           // two commands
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
