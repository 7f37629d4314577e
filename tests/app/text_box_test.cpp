// The exact text box: whatever goes in through setText, typing or the clipboard comes back out of
// text() and the clipboard unchanged, although the document shows stand-ins for some characters.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <string_view>

#include "app/text_box.h"
#include "ciphers/charset/windows1252.h"
#include "tests/app/window_fixture.h"

using namespace std::string_view_literals;

namespace {

using vantrel::testing::EveryCode;
using vantrel::testing::Q;

void PlaceCursor(vantrel::TextBox& box, int position, int anchor = -1) {
  QTextCursor cursor = box.textCursor();
  cursor.setPosition(anchor < 0 ? position : anchor);
  if (anchor >= 0) cursor.setPosition(position, QTextCursor::KeepAnchor);
  box.setTextCursor(cursor);
}

// Types text, with Enter for each "\n".
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c == u'\n') {
      QTest::keyClick(widget, Qt::Key_Return);
    } else {
      QTest::keyClicks(widget, QString(c));
    }
  }
}

}  // namespace

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    box_ = new vantrel::TextBox;
    box_->show();
    box_->activateWindow();
    box_->setFocus();
    QVERIFY(vantrel::testing::WaitUntilActive(box_));
  }
  void cleanup() { delete box_; }

  // The strings the document would change, each with why.
  void awkward_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("LF line breaks, the document's own") << Q(u"one\ntwo\n\n");
    QTest::newRow("CR LF, which the document makes one break") << Q(u"one\r\ntwo\r\n");
    QTest::newRow("lone CR, which the document makes a break") << Q(u"a\rb\r");
    QTest::newRow("NUL and other controls") << Q(u"a\0b\x01\x1b\x1f\x7f"sv);
    QTest::newRow("no-break space, read back as a blank") << Q(u"a\u00A0b\u00A0");
    QTest::newRow("tab") << Q(u"a\tb");
    QTest::newRow("C1 controls of the set") << Q(u"\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("line, paragraph, frame and object markers")
        << Q(u"x\u2028y\u2029z\uFDD0\uFDD1\uFFFC");
    QTest::newRow("characters the box uses as stand-ins, typed literally")
        << Q(u"\u2400\u2401\u200B\uFFFD\u2421");
    QTest::newRow("a stand-in's look-alike next to its original") << Q(u"\x01\u2401\r\u200B"sv);
    QTest::newRow("outside the set: a surrogate pair") << Q(u"\U0001F600 \u0101");
    QTest::newRow("every code RC4 Decipher can write") << EveryCode();
  }

  void setTextGivesItBackExactly_data() { awkward_data(); }
  void setTextGivesItBackExactly() {
    QFETCH(QString, text);
    box_->setText(text);
    QCOMPARE(box_->text(), text);
    // One shown character for each exact one, so positions in the box are positions in the text.
    QCOMPARE(box_->document()->characterCount() - 1, text.size());
  }

  void ctrlVInsertsClipboardTextExactly_data() { awkward_data(); }
  void ctrlVInsertsClipboardTextExactly() {
    QFETCH(QString, text);
    box_->setText(QStringLiteral("[]"));
    PlaceCursor(*box_, 1);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box_->text(), QStringLiteral("[") + text + QStringLiteral("]"));
  }

  void ctrlVReplacesTheSelection() {
    box_->setText(Q(u"a\r\nXYZ\0b"sv));
    PlaceCursor(*box_, 6, 3);
    QGuiApplication::clipboard()->setText(Q(u"\r\0"sv));
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box_->text(), Q(u"a\r\n\r\0\0b"sv));
  }

  void ctrlCAndCtrlXTakeTheExactSelection_data() { awkward_data(); }
  void ctrlCAndCtrlXTakeTheExactSelection() {
    QFETCH(QString, text);
    if (text.isEmpty()) QSKIP("an empty selection copies nothing");
    box_->setText(QStringLiteral("<") + text + QStringLiteral(">"));
    PlaceCursor(*box_, 1 + text.size(), 1);
    QTest::keyClick(box_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box_, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QCOMPARE(box_->text(), QStringLiteral("<>"));
  }

  void undoAndRedoBringBackExactCharacters_data() { awkward_data(); }
  void undoAndRedoBringBackExactCharacters() {
    QFETCH(QString, text);
    box_->setText(text);
    box_->selectAll();
    QTest::keyClick(box_, Qt::Key_Delete);
    QCOMPARE(box_->text(), QString());
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), text);
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box_->text(), QString());
  }

  void typingSplicesAroundExactCharacters_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("expected");
    QTest::newRow("before CR LF") << Q(u"a\r\nb") << 1 << "X" << 0 << Q(u"aX\r\nb");
    QTest::newRow("between CR and LF") << Q(u"a\r\nb") << 2 << "X" << 0 << Q(u"a\rX\nb");
    QTest::newRow("Enter gives LF, not CR LF") << Q(u"a\r\nb") << 4 << "\n" << 0 << Q(u"a\r\nb\n");
    QTest::newRow("backspace removes a NUL alone") << Q(u"x\0y"sv) << 2 << "" << 1 << Q(u"xy");
    QTest::newRow("backspace removes a CR alone") << Q(u"a\r\nb") << 2 << "" << 1 << Q(u"a\nb");
    QTest::newRow("typed after a stand-in stays what was typed")
        << Q(u"\x01"sv) << 1 << "z" << 0 << Q(u"\x01z"sv);
    QTest::newRow("next to a no-break space") << Q(u"a\u00A0b") << 3 << "c" << 0 << Q(u"a\u00A0bc");
    QTest::newRow("a typed no-break space")
        << QString() << 0 << Q(u"a\u00A0b") << 0 << Q(u"a\u00A0b");
    QTest::newRow("replace then delete among controls")
        << Q(u"\x02\x03\x04"sv) << 3 << "Q" << 2 << Q(u"\x02\x03"sv);
  }
  void typingSplicesAroundExactCharacters() {
    QFETCH(QString, start);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, expected);
    box_->setText(start);
    PlaceCursor(*box_, position);
    Type(box_, typed);
    for (int n = 0; n < backspaces; ++n) QTest::keyClick(box_, Qt::Key_Backspace);
    QCOMPARE(box_->text(), expected);
  }

  void shiftEnterIsALineBreakToo() {
    QTest::keyClicks(box_, QStringLiteral("a"));
    QTest::keyClick(box_, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(box_, QStringLiteral("b"));
    QCOMPARE(box_->text(), QStringLiteral("a\nb"));
  }

  void changedFiresOnlyWhenTheTextDiffers() {
    QSignalSpy changed(box_, &vantrel::TextBox::changed);
    box_->setText(QStringLiteral("abc"));
    QCOMPARE(changed.count(), 1);
    box_->setText(QStringLiteral("abc"));
    QCOMPARE(changed.count(), 1);
    PlaceCursor(*box_, 1, 0);
    QTest::keyClicks(box_, QStringLiteral("a"));  // the selected "a" typed over by "a"
    QCOMPARE(changed.count(), 1);
    QTest::keyClicks(box_, QStringLiteral("xy"));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(box_->text(), QStringLiteral("axybc"));
    box_->setText(QString());
    QCOMPARE(changed.count(), 4);
  }

  void setTextClearsTheUndoHistory() {
    QTest::keyClicks(box_, QStringLiteral("typed"));
    box_->setText(QStringLiteral("set"));
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), QStringLiteral("set"));
  }

 private:
  vantrel::TextBox* box_ = nullptr;
};

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
