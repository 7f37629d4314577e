// The same text gives the same output in the window and on the command line. The window turns
// its boxes' UTF-16 text into codes with charset::FromUtf16 and back with ToUtf16 (MapUtf16 for
// ROT13); the command line reads and writes UTF-8. Both are run here on texts that stress the
// conversion: the windows-1252 specials, characters outside the set, C1 controls, code 0.
#include <gtest/gtest.h>

#include "ciphers/charset/windows1252.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/rc4_commands.h"
#include "ciphers/rot13/rot13.h"
#include "run_cli.h"
#include "unicode.h"

namespace vantrel {
namespace {

constexpr std::string_view kKeyword = "Zebras quickly";

// What the window shows in its output box for `input` in its input box, as UTF-8; nothing when it
// refuses.
std::optional<std::string> WindowOutput(const std::string& command, const std::u16string& input) {
  const charset::Encoded in = charset::FromUtf16(input);
  auto shown = [](const std::string& codes) {
    return testing::Utf16ToUtf8(charset::ToUtf16(codes));
  };
  if (command == "encipher") return shown(*Encipher(in.codes, kKeyword));
  if (command == "decipher") return shown(*Decipher(in.codes, kKeyword));
  if (command == "rot13") return testing::Utf16ToUtf8(charset::MapUtf16(input, Rot13Table()));
  if (command == "rc4-encipher") {
    if (!in.outside.empty()) return std::nullopt;
    return shown(*RC4Encipher(in.codes, kKeyword));
  }
  return shown(*RC4Decipher(in.codes, kKeyword).output);
}

TEST(WindowAndCommandLine, GiveTheSameOutputForTheSameText) {
  const std::u16string texts[] = {
      u"Attack at dawn",
      u"mixed Case, digits 123 and\nline breaks\r\n",
      u"caf\u00E9 \u00DF \u00FF \u00E0\u00E9\u00EE",               // Latin-1 letters, ß and ÿ
      u"\u20AC \u0160 \u0161 \u0152 \u0153 \u017D \u017E \u0178",  // windows-1252 specials
      u"\u0081 \u008D \u008F \u0090 \u009D",                       // the five C1 controls kept
      u"outside: \u03A9 \u2713 \U0001F600 end",                    // no code in the set
      std::u16string(u"nul\0inside", 10),
  };
  const char* commands[] = {"encipher", "decipher", "rot13", "rc4-encipher"};
  for (const auto& text : texts) {
    const std::string utf8 = testing::Utf16ToUtf8(text);
    for (const char* command : commands) {
      SCOPED_TRACE(std::string(command) + " on \"" + utf8 + "\"");
      const auto window = WindowOutput(command, text);
      // Through the variable, which rot13 ignores where it would refuse -k.
      const auto cli = testing::RunCli({{command}, utf8, std::string(kKeyword)});
      if (!window) {
        EXPECT_EQ(cli.status, 1);  // the window refuses with a message box and writes nothing
        EXPECT_EQ(cli.out, "");
        continue;
      }
      EXPECT_EQ(cli.status, 0) << cli.err;
      EXPECT_EQ(cli.out, *window);
    }
  }
}

TEST(WindowAndCommandLine, RC4RoundTripThroughBothGivesTheTextBack) {
  // Enciphered in the window, deciphered on the command line, and the other way round.
  const std::u16string text = u"\u20AC5 for caf\u00E9 \u0081\u00FF\n";
  const std::string utf8 = testing::Utf16ToUtf8(text);
  const std::string fromWindow = *WindowOutput("rc4-encipher", text);
  const auto back =
      testing::RunCli({{"rc4-decipher", "-k", std::string(kKeyword)}, fromWindow, {}});
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(back.out, utf8);

  const auto fromCli = testing::RunCli({{"rc4-encipher", "-k", std::string(kKeyword)}, utf8, {}});
  EXPECT_EQ(*WindowOutput("rc4-decipher", testing::Utf8ToUtf16(fromCli.out)), utf8);
}

}  // namespace
}  // namespace vantrel
