// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window against hostile input: a 50 MB paste, characters that text widgets mishandle, a
// clipboard holding only an image and a 10 MB keyword, each through every command. Nothing may
// crash, the input and keyword boxes keep exactly what they were given, and every output reaches
// the clipboard whole through Copy. Each step's time is printed, never asserted: a slow machine is
// no fault, and the test's TIMEOUT in ctest catches a hang.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <string_view>

#include "app/commands.h"
#include "app/controls.h"
#include "app/message.h"
#include "app/text_box.h"
#include "app/vantrel.h"
#include "tests/app/window_fixture.h"

using namespace std::string_view_literals;

namespace {

namespace controls = vantrel::controls;

using vantrel::testing::EveryCode;
using vantrel::testing::Q;
using vantrel::testing::RecordingWindow;

struct Command {
  const char* button;
  const char* name;
};

constexpr Command kCommands[] = {{controls::kEncipherButton.name, "Encipher"},
                                 {controls::kDecipherButton.name, "Decipher"},
                                 {controls::kRot13Button.name, "ROT13"},
                                 {controls::kRc4EncipherButton.name, "RC4 Encipher"},
                                 {controls::kRc4DecipherButton.name, "RC4 Decipher"}};

// A keyword both rules accept: five distinct letters, and five letters for the RC4 key.
const QString kKeyword = QStringLiteral("zebra");

// Empty when the texts are equal; otherwise where they part, without printing megabytes.
QString Difference(const QString& got, const QString& want) {
  if (got == want) return {};
  qsizetype at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return QStringLiteral("%1 characters where %2 were due; first difference at %3")
      .arg(got.size())
      .arg(want.size())
      .arg(at);
}

#define VERIFY_SAME(got, want)                              \
  do {                                                      \
    const QString difference = Difference(got, want);       \
    QVERIFY2(difference.isEmpty(), qPrintable(difference)); \
  } while (false)

qsizetype Count(const QString& text, const std::function<bool(char16_t)>& counted) {
  qsizetype n = 0;
  for (const QChar c : text) n += counted(c.unicode()) ? 1 : 0;
  return n;
}

bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

// Text of `size` characters at most, made of whole copies of `piece`.
QString Repeated(const QString& piece, qsizetype size) {
  QString text;
  text.reserve(size);
  while (text.size() + piece.size() <= size) text += piece;
  return text;
}

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    owned_ = RecordingWindow(messages_);
    window_ = owned_.get();
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }
  void cleanup() { owned_.reset(); }

  void hugePaste_data() {
    QTest::addColumn<QString>("text");
    // Each piece holds an even number of hexadecimal digits, so the text holds whole pairs.
    QTest::newRow("50 MB of lines")
        << Repeated(Q(u"The quick brown fox jumps over the lazy dog: d\u00E9j\u00E0 vu, "
                      u"\u20AC 0123456789.\r\n"),
                    50 * 1024 * 1024);
    // Qt's time to wrap a line grows with the square of its longest word.
    QTest::newRow("8 MB without a blank or a line break")
        << Repeated(QStringLiteral("qwertyuiopABSDFGHJKLzxcvbnm0123456789+/"), 8 * 1024 * 1024);
  }
  // The text pasted, then every command and Copy after each.
  void hugePaste() {
    QFETCH(QString, text);
    Keyword()->setText(kKeyword);
    QGuiApplication::clipboard()->setText(text);
    Click(controls::kPasteButton.name, "Paste");
    VERIFY_SAME(Box(controls::kInputBox.name)->text(), text);

    const qsizetype letters = Count(text, IsLetter);
    const qsizetype blanks = Count(text, [](char16_t c) { return c == u' '; });
    const qsizetype pairs = Count(text, IsHexDigit) / 2;
    for (const Command& command : kCommands) {
      Click(command.button, command.name);
      const QString& output = Box(controls::kOutputBox.name)->text();
      VERIFY_SAME(Box(controls::kInputBox.name)->text(), text);
      QCOMPARE(Keyword()->text(), kKeyword);
      QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0)));
      const std::string_view name = command.name;
      if (name == "Encipher") QCOMPARE(output.size(), letters + letters / 5);
      if (name == "Decipher") QCOMPARE(output.size(), letters + blanks);
      if (name == "ROT13") QCOMPARE(output.size(), text.size());
      if (name == "RC4 Encipher") QCOMPARE(output.size(), 3 * text.size());
      if (name == "RC4 Decipher") QCOMPARE(output.size(), pairs);
      Click(controls::kCopyButton.name, "Copy");
      VERIFY_SAME(QGuiApplication::clipboard()->text(), output);
      if (name == "RC4 Encipher") {
        // The cipher text, three times the input, deciphers to it: not a character lost.
        const auto deciphered = vantrel::commands::RC4Decipher(output, kKeyword);
        QVERIFY(deciphered.messages.empty() && deciphered.output);
        VERIFY_SAME(*deciphered.output, text);
      }
    }
  }

  void linesMixingControlsAndLetters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byKeyboard");  // Ctrl+V into the box rather than the Paste button
    const QString pairs = Repeated(Q(u"a\x01"sv), 1'000'000);
    QString c0c1;
    for (char16_t c = 0; c < 0xA0; ++c) {
      if (c >= 0x20 && c < 0x80) continue;
      c0c1 += QChar(static_cast<char16_t>(u'a' + c % 26));
      c0c1 += QChar(c);
    }
    QTest::newRow("'a' and U+0001 in turn, by Paste") << pairs << false;
    QTest::newRow("'a' and U+0001 in turn, by Ctrl+V") << pairs << true;
    QTest::newRow("letters and every C0 and C1 control in turn")
        << Repeated(c0c1, 1'000'000) << false;
  }
  // 1 MB where every other character is shown by a stand-in: pasted, ROT13 and copied together
  // in seconds, not the minutes of a display built one stand-in at a time.
  void linesMixingControlsAndLetters() {
    QFETCH(QString, text);
    QFETCH(bool, byKeyboard);
    QElapsedTimer timer;
    timer.start();
    QGuiApplication::clipboard()->setText(text);
    if (byKeyboard) {
      Box(controls::kInputBox.name)->setFocus();
      QTest::keyClick(Box(controls::kInputBox.name), Qt::Key_V, Qt::ControlModifier);
    } else {
      Click(controls::kPasteButton.name, "Paste");
    }
    VERIFY_SAME(Box(controls::kInputBox.name)->text(), text);
    Click(controls::kRot13Button.name, "ROT13");
    Click(controls::kCopyButton.name, "Copy");
    const qint64 elapsed = timer.elapsed();
    qInfo("paste, ROT13 and Copy: %lld ms", elapsed);
    QCOMPARE(QGuiApplication::clipboard()->text().size(), text.size());
    QCOMPARE(QGuiApplication::clipboard()->text(), vantrel::commands::Rot13(text).output.value());
    QVERIFY2(elapsed < 10'000, "the boxes took more than 10 s on 1 MB");
  }

  void editingWhereALongLineIsBroken_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("at a blank") << Repeated(QStringLiteral("word "), 500'000) + "end";
    QTest::newRow("without a blank") << Repeated(QStringLiteral("abcdefgh"), 500'000);
  }
  // A line too long to lay out in one piece is shown as several; typing, deleting, cutting,
  // pasting and undoing where it was broken change exactly what the user meant.
  void editingWhereALongLineIsBroken() {
    QFETCH(QString, line);
    Paste(line);
    vantrel::TextBox* box = Box(controls::kInputBox.name);
    const QTextBlock second = box->document()->firstBlock().next();
    QVERIFY2(second.isValid(), "the line is shown in pieces");
    const int at = second.position();  // just after the first break
    QString expected = line;
    const auto edit = [&](int position, auto&& keys) {
      QTextCursor cursor = box->textCursor();
      cursor.setPosition(position);
      box->setTextCursor(cursor);
      keys();
    };
    edit(at, [&] { QTest::keyClicks(box, QStringLiteral("X")); });
    expected.insert(at, u'X');
    VERIFY_SAME(box->text(), expected);
    edit(at - 1, [&] { QTest::keyClicks(box, QStringLiteral("Y")); });
    expected.insert(at - 1, u'Y');
    VERIFY_SAME(box->text(), expected);
    // Backspace after the break takes away the character it shows; undo brings it back.
    edit(at + 1, [&] { QTest::keyClick(box, Qt::Key_Backspace); });
    VERIFY_SAME(box->text(), QString(expected).remove(at, 1));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    VERIFY_SAME(box->text(), expected);
    // Cut across the break, paste it back.
    QTextCursor across = box->textCursor();
    across.setPosition(at - 4);
    across.setPosition(at + 4, QTextCursor::KeepAnchor);
    box->setTextCursor(across);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.mid(at - 4, 8));
    VERIFY_SAME(box->text(), QString(expected).remove(at - 4, 8));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    VERIFY_SAME(box->text(), expected);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    VERIFY_SAME(box->text(), expected);
    // Enter there is a line break of its own.
    edit(at + 1, [&] { QTest::keyClick(box, Qt::Key_Return); });
    expected.insert(at + 1, u'\n');
    VERIFY_SAME(box->text(), expected);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    VERIFY_SAME(QGuiApplication::clipboard()->text(), expected);
  }

  void awkwardCharacters_data() {
    QTest::addColumn<QString>("awkward");
    QTest::addColumn<QStringList>("outside");  // what RC4 Encipher names as outside the set
    QString controls;
    for (char16_t c = 1; c < 0x20; ++c) controls += QChar(c);
    controls += QChar(0x7F);
    const QString c1 = Q(u"\u0081\u0085\u009F");  // U+0081 has a code in the set, the others none
    const QString high = Q(u"\xD83D"sv), low = Q(u"\xDE00"sv);
    QTest::newRow("U+0000") << Q(u"\0"sv) << QStringList{};
    QTest::newRow("C0 controls and DEL") << controls << QStringList{};
    QTest::newRow("C1 controls") << c1 << QStringList{"U+0085", "U+009F"};
    QTest::newRow("high surrogate alone") << high << QStringList{"U+D83D"};
    QTest::newRow("low surrogate alone") << low << QStringList{"U+DE00"};
    QTest::newRow("reversed pair") << low + high << QStringList{"U+DE00", "U+D83D"};
    QTest::newRow("all of them") << Q(u"\0"sv) + controls + c1 + high + low + low + high
                                 << QStringList{"U+0085", "U+009F", "U+D83D", "U+DE00"};
  }
  // The awkward characters at the start, in the middle and at the end of each command's input.
  void awkwardCharacters() {
    QFETCH(QString, awkward);
    QFETCH(QStringList, outside);
    const auto around = [&awkward](const QString& before, const QString& after) {
      return awkward + before + awkward + after + awkward;
    };
    struct Probe {
      const char* button;
      QString keyword;
      QString input;
      QString expected;  // null: the command refuses the input with a message
    };
    const Probe probes[] = {
        // ZEBRA: cipher alphabet ZCINTYEDJOUBFKPVRGLQWAHMSX. Both drop what is no letter.
        {controls::kEncipherButton.name, kKeyword, around("Hello", " World"), "DTBBP HPGBN "},
        {controls::kDecipherButton.name, kKeyword, around("DTBBP", " HPGBN "), "HELLO WORLD "},
        // ROT13 keeps every character that is no letter, in its place.
        {controls::kRot13Button.name, kKeyword, around("ab", "yz"), around("NO", "LM")},
        // Whatever is no hexadecimal digit separates pairs; "Hi there" under Key12.
        {controls::kRc4DecipherButton.name, "Key12", around("6E 49", " 86 59 6D EB 38 74 "),
         "Hi there"},
    };
    for (const Probe& probe : probes) {
      Keyword()->setText(probe.keyword);
      Paste(probe.input);
      Box(controls::kOutputBox.name)->setText(QStringLiteral("stale"));
      Click(probe.button, probe.button);
      QCOMPARE(Box(controls::kOutputBox.name)->text(), probe.expected);
      QCOMPARE(Box(controls::kInputBox.name)->text(), probe.input);
      QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0)));
      Click(controls::kCopyButton.name, "Copy");
      QCOMPARE(QGuiApplication::clipboard()->text(), probe.expected);
    }

    // RC4 Encipher: characters of the set come back through Copy, Paste and RC4 Decipher exactly;
    // the others are named and nothing is enciphered.
    Keyword()->setText(QStringLiteral("Key12"));
    const QString plain = around("Hi", "there");
    Paste(plain);
    Box(controls::kOutputBox.name)->setText(QStringLiteral("kept"));
    Click(controls::kRc4EncipherButton.name, "RC4 Encipher");
    QCOMPARE(Box(controls::kInputBox.name)->text(), plain);
    if (!outside.isEmpty()) {
      QCOMPARE(messages_.size(), 1);
      for (const QString& name : outside) {
        QVERIFY2(messages_.front().contains(name), qPrintable(messages_.front()));
      }
      QCOMPARE(Box(controls::kOutputBox.name)->text(), QStringLiteral("kept"));
      // and it is still shown, though the box let its display go while the command ran
      QCOMPARE(Box(controls::kOutputBox.name)->document()->toPlainText(), QStringLiteral("kept"));
      return;
    }
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0)));
    QCOMPARE(Box(controls::kOutputBox.name)->text().size(), 3 * plain.size());
    Click(controls::kCopyButton.name, "Copy");
    Click(controls::kPasteButton.name, "Paste");
    Click(controls::kRc4DecipherButton.name, "RC4 Decipher");
    Click(controls::kCopyButton.name, "Copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), plain);
    QVERIFY(messages_.isEmpty());
  }

  void clipboardHoldingOnlyAnImage() {
    Keyword()->setText(kKeyword);
    Paste(QStringLiteral("held"));
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::green);
    auto* data = new QMimeData;
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
    Box(controls::kOutputBox.name)->setText(QStringLiteral("out"));
    Click(controls::kPasteButton.name, "Paste of an image");
    QCOMPARE(Box(controls::kInputBox.name)->text(), QString());
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QString());
    // Every command on the empty input writes the empty output, without a message.
    for (const Command& command : kCommands) {
      Box(controls::kOutputBox.name)->setText(QStringLiteral("stale"));
      Click(command.button, command.name);
      QCOMPARE(Box(controls::kOutputBox.name)->text(), QString());
      QCOMPARE(Box(controls::kInputBox.name)->text(), QString());
      QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0)));
    }
    Click(controls::kCopyButton.name, "Copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
  }

  void tenMegabyteKeyword_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("sameAs");  // a short keyword that every command must treat alike
    constexpr qsizetype kSize = 10 * 1024 * 1024;
    const QString filler = Q(u"- .,;!?\u00E9\u00DF\t");  // neither letters A-Z nor digits
    QString before;
    before.reserve(kSize);
    while (before.size() < kSize) before += filler;
    QTest::newRow("its letters after 10 MB of others") << before + kKeyword << kKeyword;
    // Too short for the letter ciphers, and "abcda" for RC4.
    QTest::newRow("10 MB of four letters")
        << QStringLiteral("abcd").repeated(kSize / 4) << QStringLiteral("abcdabcd");
  }
  // The keyword pasted into its box; each command then does with it what it does with `sameAs`.
  void tenMegabyteKeyword() {
    QFETCH(QString, keyword);
    QFETCH(QString, sameAs);
    const QString input = QStringLiteral("Hello World");
    Paste(input);
    Keyword()->setText(sameAs);
    QStringList outputs;
    QList<QStringList> messages;
    for (const Command& command : kCommands) {
      Box(controls::kOutputBox.name)->setText(QStringLiteral("stale"));
      Click(command.button, command.name);
      outputs << Box(controls::kOutputBox.name)->text();
      messages << messages_;
      messages_.clear();
    }

    QGuiApplication::clipboard()->setText(keyword);
    Keyword()->setFocus();
    Keyword()->selectAll();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(Keyword(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    qInfo("Ctrl+V of the keyword: %lld ms", timer.elapsed());
    VERIFY_SAME(Keyword()->text(), keyword);
    for (std::size_t n = 0; n < std::size(kCommands); ++n) {
      Box(controls::kOutputBox.name)->setText(QStringLiteral("stale"));
      Click(kCommands[n].button, kCommands[n].name);
      QCOMPARE(Box(controls::kOutputBox.name)->text(), outputs[n]);
      QCOMPARE(messages_, messages[n]);
      messages_.clear();
      VERIFY_SAME(Keyword()->text(), keyword);
      QCOMPARE(Box(controls::kInputBox.name)->text(), input);
    }
  }

 private:
  vantrel::TextBox* Box(const char* name) { return window_->findChild<vantrel::TextBox*>(name); }
  QLineEdit* Keyword() { return window_->findChild<QLineEdit*>(controls::kKeywordBox.name); }

  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Click(controls::kPasteButton.name, "Paste");
    QCOMPARE(Box(controls::kInputBox.name)->text(), text);
  }

  // Clicks the button, then lets the window paint what changed; prints the time of each.
  void Click(const char* button, const char* what) {
    auto* control = window_->findChild<QPushButton*>(button);
    QVERIFY(control);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(control, Qt::LeftButton);
    const qint64 ran = timer.restart();
    QCoreApplication::processEvents();
    qInfo("%s: %lld ms, then %lld ms to show", what, ran, timer.elapsed());
  }

  std::unique_ptr<vantrel::Vantrel> owned_;
  vantrel::Vantrel* window_ = nullptr;
  QStringList messages_;
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
