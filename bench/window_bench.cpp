// The window on a 1 MB input: for each command, how much of a click goes to anything but the
// output box's own display of the result (the conversions to and from the core's codes, the
// cipher, building the result). A quadratic step anywhere outside the box shows up here.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "app/text_box.h"
#include "app/vantrel.h"
#include "ciphers/hex/hex_string.h"
#include "ciphers/rc4/kelvaro_encryption.h"

namespace {

constexpr int kSize = 1'000'000;
constexpr int kRuns = 3;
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
  window.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QString::fromLatin1(kKeyword));

  const QString plain = PlainText();
  // Cipher text for the two decipher commands, each 1 MB long.
  std::string rc4(kSize / 3 + 1, 'x');
  rc4 = vantrel::HexString(vantrel::RC4Transform(rc4, "Secre"));
  rc4.resize(kSize);
  const QString hex = QString::fromLatin1(rc4.data(), static_cast<qsizetype>(rc4.size()));
  QString letters = plain;
  letters.remove(QRegularExpression(QStringLiteral("[^A-Za-z ]")));
  letters = letters.toUpper().left(kSize);

  struct Case {
    const char* button;
    const char* caption;
    const QString* text;
  };
  const Case cases[] = {
      {"Command3", "Encipher", &plain},      {"Command4", "Decipher", &letters},
      {"Command5", "ROT13", &plain},         {"RC4Encipher", "RC4 Encipher", &plain},
      {"RC4Decipher", "RC4 Decipher", &hex},
  };
  std::printf("The window on %d characters (offscreen): time outside the output box's display\n",
              kSize);
  std::printf("%-14s %10s %12s %10s   %s\n", "command", "click (s)", "display (s)", "outside",
              "goal <= 20%");
  for (const Case& c : cases) {
    input->setText(*c.text);
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(c.button));
    double click = 1e9;
    double display = 1e9;
    for (int run = 0; run < kRuns; ++run) {
      output->setText(QString());
      click = std::min(click, Seconds([&] { button->click(); }));
      const QString result = output->text();
      output->setText(QString());
      display = std::min(display, Seconds([&] { output->setText(result); }));
    }
    std::printf("%-14s %10.4f %12.4f %9.1f%%\n", c.caption, click, display,
                100.0 * (click - display) / click);
  }
  return 0;
}
