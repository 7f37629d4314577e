// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window on a 1 MB input: for each command, how much of a click goes to anything but the
// text boxes' own display of the result. That part is the window's command function (the text
// to the core's codes, the cipher, the result back to text), timed on its own on the same boxes'
// text; the rest of the click is the output box taking in and laying out the result. A quadratic
// step anywhere outside the box shows up here.
// Then the boxes themselves on their worst text: 1 MB of letters alternating with C0 and C1
// controls, each of which the box shows by a stand-in, pasted, ROT13 and copied.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "app/commands.h"
#include "app/controls.h"
#include "app/text_box.h"
#include "app/vantrel.h"
#include "ciphers/hex/spaced_hex.h"
#include "ciphers/rc4/rc4.h"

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

// Letters alternating with every C0 control but LF and every C1 control: one line, so that the
// box lays out long paragraphs full of stand-ins.
QString MixedControls() {
  QString controls;
  for (char16_t c = 0; c < 0x20; ++c) {
    if (c != u'\n') controls += QChar(c);
  }
  for (char16_t c = 0x80; c < 0xA0; ++c) controls += QChar(c);
  QString text(kSize, QChar(u'a'));
  for (int n = 0; n + 1 < kSize; n += 2) {
    text[n] = QChar(static_cast<char16_t>(u'a' + (n / 2) % 26));
    text[n + 1] = controls[(n / 2) % controls.size()];
  }
  return text;
}

// Paste, ROT13 and Copy of the mixed text through the window's buttons; the goal is under 1 s.
void MixedControlRoundTrip(vantrel::Vantrel& window) {
  const QString text = MixedControls();
  const auto click = [&window](const char* name) {
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    QCoreApplication::processEvents();
  };
  window.show();
  QCoreApplication::processEvents();
  double best = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    QGuiApplication::clipboard()->setText(text);
    window.findChild<vantrel::TextBox*>(vantrel::controls::kInputBox.name)->setText(QString());
    const double seconds = Seconds([&] {
      click(vantrel::controls::kPasteButton.name);
      click(vantrel::controls::kRot13Button.name);
      click(vantrel::controls::kCopyButton.name);
    });
    std::printf("run %d: %.3f s\n", run + 1, seconds);
    best = std::min(best, seconds);
    if (QGuiApplication::clipboard()->text().size() != kSize) std::abort();  // Copy lost text
    if (best > 10) break;  // far off the goal: one run says enough
  }
  std::printf("\n%d characters, letters alternating with C0 and C1 controls (offscreen)\n", kSize);
  std::printf("Paste, ROT13, Copy: %.3f s (goal < 1 s)\n", best);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vantrel::Vantrel window([](const vantrel::Message&) {});
  // "--boxes" runs only the boxes' part.
  if (argc > 1 && std::string_view(argv[1]) == "--boxes") {
    MixedControlRoundTrip(window);
    return 0;
  }
  namespace controls = vantrel::controls;
  auto* input = window.findChild<vantrel::TextBox*>(controls::kInputBox.name);
  auto* output = window.findChild<vantrel::TextBox*>(controls::kOutputBox.name);
  auto* keywordBox = window.findChild<QLineEdit*>(controls::kKeywordBox.name);
  keywordBox->setText(QString::fromLatin1(kKeyword));

  const QString plain = PlainText();
  // Cipher text for the two decipher commands, each 1 MB long.
  std::string rc4(kSize / 3 + 1, 'x');
  rc4 = vantrel::SpacedHex(vantrel::RC4Transform(rc4, "Secre"));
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
      {controls::kEncipherButton.name, "Encipher", &plain, vantrel::commands::Encipher},
      {controls::kDecipherButton.name, "Decipher", &letters, vantrel::commands::Decipher},
      {controls::kRot13Button.name, "ROT13", &plain,
       [](const QString& in, const QString&) { return vantrel::commands::Rot13(in); }},
      {controls::kRc4EncipherButton.name, "RC4 Encipher", &plain, vantrel::commands::RC4Encipher},
      {controls::kRc4DecipherButton.name, "RC4 Decipher", &hex, vantrel::commands::RC4Decipher},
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
  MixedControlRoundTrip(window);
  return 0;
}
