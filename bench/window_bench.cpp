// The window on a 1 MB input: for each command, how much of a click goes to anything but the
// text boxes' own display of the result. That part is the window's command function (the text
// to the core's codes, the cipher, the result back to text), timed on its own on the same boxes'
// text; the rest of the click is the output box taking in and laying out the result. A quadratic
// step anywhere outside the box shows up here.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/commands.h"
#include "app/text_box.h"
#include "app/vantrel.h"
#include "ciphers/hex/hex_string.h"
#include "ciphers/rc4/kelvaro_encryption.h"

namespace {

constexpr int kSize = 1'000'000;
constexpr int kRuns = 5;
constexpr char kKeyword[] = "Secret keyword";

template <class F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Letters, digits, blanks, line breaks and a few accented letters and windows-1252 specials.
QString PlainText() {
  static const char16_t kChars[] =
      u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
      u"     \n.,éüß€–";
  std::mt19937 rng(7);
  QString text(kSize, QChar(u' '));
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kChars) - 2);
  for (QChar& c : text) c = QChar(kChars[pick(rng)]);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vantrel::Vantrel window([](const vantrel::Message&) {});
  auto* input = window.findChild<vantrel::TextBox*>(QStringLiteral("Text1"));
  auto* output = window.findChild<vantrel::TextBox*>(QStringLiteral("Text2"));
  auto* keywordBox = window.findChild<QLineEdit*>(QStringLiteral("Text3"));
  keywordBox->setText(QString::fromLatin1(kKeyword));

  const QString plain = PlainText();
  // Cipher text for the two decipher commands, each 1 MB long.
  std::string rc4(kSize / 3 + 1, 'x');
  rc4 = vantrel::HexString(vantrel::RC4Transform(rc4, "Secre"));
  rc4.resize(kSize);
  const QString hex = QString::fromLatin1(rc4.data(), static_cast<qsizetype>(rc4.size()));
  QString letters = plain;
  letters.remove(QRegularExpression(QStringLiteral("[^A-Za-z ]")));
  letters = letters.toUpper().left(kSize);

  using Command = vantrel::commands::Outcome (*)(const QString&, const QString&);
  struct Case {
    const char* button;
    const char* caption;
    const QString* text;
    Command command;
  };
  const Case cases[] = {
      {"Command3", "Encipher", &plain, vantrel::commands::Encipher},
      {"Command4", "Decipher", &letters, vantrel::commands::Decipher},
      {"Command5", "ROT13", &plain,
       [](const QString& in, const QString&) { return vantrel::commands::Rot13(in); }},
      {"RC4Encipher", "RC4 Encipher", &plain, vantrel::commands::RC4Encipher},
      {"RC4Decipher", "RC4 Decipher", &hex, vantrel::commands::RC4Decipher},
  };
  std::printf("The window on %d characters (offscreen): the share of a click outside the boxes\n",
              kSize);
  std::printf("%-14s %10s %12s %8s   %s\n", "command", "click (s)", "outside (s)", "share",
              "goal <= 20%");
  const QString keyword = keywordBox->text();
  for (const Case& c : cases) {
    input->setText(*c.text);
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(c.button));
    double click = 1e9;
    double outside = 1e9;
    for (int run = 0; run < kRuns; ++run) {
      output->setText(QString());
      click = std::min(click, Seconds([&] { button->click(); }));
      outside = std::min(outside, Seconds([&] {
                           const auto outcome = c.command(input->text(), keyword);
                           if (!outcome.output) std::abort();  // the click would show nothing
                         }));
    }
    std::printf("%-14s %10.4f %12.4f %7.1f%%\n", c.caption, click, outside,
                100.0 * outside / click);
  }
  return 0;
}
