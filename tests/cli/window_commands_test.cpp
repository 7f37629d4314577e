// The command line against the window's own commands (app/commands.h): for the same text and
// keyword, the same output, the same bad-pair messages in the same order, and a refusal where the
// window refuses.
#include <gtest/gtest.h>

#include <sstream>

#include "app/commands.h"
#include "cli/diagnostic.h"
#include "run_cli.h"
#include "unicode.h"

namespace vantrel {
namespace {

QString Q(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

commands::Outcome InWindow(const std::string& command, const QString& input,
                           const QString& keyword) {
  if (command == "encipher") return commands::Encipher(input, keyword);
  if (command == "decipher") return commands::Decipher(input, keyword);
  if (command == "rot13") return commands::Rot13(input);
  if (command == "rc4-encipher") return commands::RC4Encipher(input, keyword);
  return commands::RC4Decipher(input, keyword);
}

TEST(WindowCommands, AndTheCommandLineAgree) {
  const std::u16string keywords[] = {u"Zebras quickly", u"abc"};  // the second is too short
  const std::u16string texts[] = {
      u"Attack at dawn\r\nand again",
      u"caf\u00E9 \u00DF \u00FF \u20AC \u0160 \u0178 \u0081",
      u"outside \u03A9 \u2713 \U0001F600",
      std::u16string(u"nul\0in", 6),
      u"4F 1A 4 ",  // hex with a bad pair at its end, for RC4 Decipher
      u"3C 9F E2 0A ff",
  };
  const char* commands[] = {"encipher", "decipher", "rot13", "rc4-encipher", "rc4-decipher"};
  for (const auto& keyword : keywords) {
    for (const auto& text : texts) {
      for (const std::string command : commands) {
        const std::string utf8 = testing::Utf16ToUtf8(text);
        SCOPED_TRACE(command + " on \"" + utf8 + "\" with \"" + testing::Utf16ToUtf8(keyword) +
                     "\"");
        const commands::Outcome window = InWindow(command, Q(text), Q(keyword));
        const auto cli = testing::RunCli({{command}, utf8, testing::Utf16ToUtf8(keyword)});
        if (window.keywordRejected) {
          EXPECT_EQ(cli.status, 2);
          EXPECT_EQ(cli.out, "");
          continue;
        }
        if (!window.output) {  // RC4 Encipher refusing characters outside the set
          EXPECT_EQ(cli.status, 1);
          EXPECT_EQ(cli.out, "");
          continue;
        }
        EXPECT_EQ(cli.out, Utf8(*window.output));
        // The window's messages, one diagnostic line each; notes are the command line's own.
        std::string messages;
        for (const Message& m : window.messages) messages += cli::Diagnostic(Utf8(m.text));
        std::string errors;
        std::istringstream lines(cli.err);
        for (std::string line; std::getline(lines, line);) {
          if (line.rfind("vantrel-cli: note: ", 0) != 0) errors += line + "\n";
        }
        EXPECT_EQ(errors, messages);
        EXPECT_EQ(cli.status, window.messages.empty() ? 0 : 3);
      }
    }
  }
}

}  // namespace
}  // namespace vantrel
