// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The exact text box: whatever goes in through setText, typing or the clipboard comes back out of
// text() and the clipboard unchanged, although the document shows stand-ins for some characters.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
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

// Types text, with Enter for each "\n"; a character beyond Latin-1 comes as a key event carrying
// it, as a keyboard layout or compose sequence gives it.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c == u'\n') {
      QTest::keyClick(widget, Qt::Key_Return);
    } else if (c.unicode() > 0xFF) {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else {
      QTest::keyClicks(widget, QString(c));
    }
  }
}

// What the document shows, character by character, paragraph breaks as LF.
QString Shown(const vantrel::TextBox& box) {
  QString shown;
  const QTextDocument& document = *box.document();
  for (int n = 0; n < document.characterCount() - 1; ++n) {
    const QChar c = document.characterAt(n);
    shown += c == QChar::ParagraphSeparator ? QChar(u'\n') : c;
  }
  return shown;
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

  // What is typed is held as itself, next to stand-ins and in place of structure characters, and
  // CR is seen unless LF follows it; undo and redo go back and forth between the two texts.
  void typedCharactersAreHeldAsTypedAndShown_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("NUL's picture typed after a NUL is no second NUL")
        << Q(u"\0"sv) << 1 << Q(u"\u2400") << 0 << Q(u"\0\u2400"sv) << Q(u"\u2400\u2400");
    QTest::newRow("zero-width space typed after CR LF's CR is no CR")
        << Q(u"\r\n"sv) << 1 << Q(u"\u200B") << 0 << Q(u"\r\u200B\n") << Q(u"\u240D\u200B\n");
    QTest::newRow("U+FFFD typed after U+0081 is no U+0081")
        << Q(u"\u0081") << 1 << Q(u"\uFFFD") << 0 << Q(u"\u0081\uFFFD") << Q(u"\uFFFD\uFFFD");
    QTest::newRow("a typed line separator is held, not made LF")
        << Q(u"ab") << 1 << Q(u"\u2028") << 0 << Q(u"a\u2028b") << Q(u"a\uFFFDb");
    QTest::newRow("a typed paragraph separator is held, not made LF")
        << Q(u"ab") << 1 << Q(u"\u2029") << 0 << Q(u"a\u2029b") << Q(u"a\uFFFDb");
    QTest::newRow("a lone CR is seen, CR before LF is not")
        << Q(u"a\rb\r\n") << 5 << Q(u"c") << 0 << Q(u"a\rb\r\nc") << Q(u"a\u240Db\u200B\nc");
    QTest::newRow("typing between CR and LF makes the CR seen")
        << Q(u"a\r\nb") << 2 << Q(u"X") << 0 << Q(u"a\rX\nb") << Q(u"a\u240DX\nb");
    QTest::newRow("Enter after a lone CR hides it")
        << Q(u"a\rb") << 2 << Q(u"\n") << 0 << Q(u"a\r\nb") << Q(u"a\u200B\nb");
    QTest::newRow("backspace over the LF after CR shows the CR")
        << Q(u"a\r\nb") << 3 << QString() << 1 << Q(u"a\rb") << Q(u"a\u240Db");
    // An input method commits its text in one piece ("\t" here marks text to commit).
    QTest::newRow("an input method's NUL picture after a NUL")
        << Q(u"\0"sv) << 1 << Q(u"\t\u2400x") << 0 << Q(u"\0\u2400x"sv) << Q(u"\u2400\u2400x");
    QTest::newRow("an input method's paragraph separator")
        << Q(u"ab") << 1 << Q(u"\t\u2029") << 0 << Q(u"a\u2029b") << Q(u"a\uFFFDb");
  }
  void typedCharactersAreHeldAsTypedAndShown() {
    QFETCH(QString, start);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, expected);
    QFETCH(QString, shown);
    box_->setText(start);
    const QString startShown = Shown(*box_);
    PlaceCursor(*box_, position);
    if (typed.startsWith(u'\t')) {
      QInputMethodEvent commit;
      commit.setCommitString(typed.mid(1));
      QApplication::sendEvent(box_, &commit);
    } else {
      Type(box_, typed);
    }
    for (int n = 0; n < backspaces; ++n) QTest::keyClick(box_, Qt::Key_Backspace);
    QCOMPARE(box_->text(), expected);
    QCOMPARE(Shown(*box_), shown);
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), start);
    QCOMPARE(Shown(*box_), startShown);
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box_->text(), expected);
    QCOMPARE(Shown(*box_), shown);
    // What Copy of the whole box takes is what was typed.
    box_->selectAll();
    QTest::keyClick(box_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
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

  // The document keeps no history of its own: the context menu's Undo and Redo are the box's.
  void contextMenuUndoAndRedo() {
    box_->setText(Q(u"a\0"sv));
    PlaceCursor(*box_, 2);
    QTest::keyClicks(box_, QStringLiteral("bc"));
    QStringList seen;
    const auto choose = [&](const char* name) {
      QTimer::singleShot(0, [&seen, name] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
          if (action->objectName() != QLatin1String(name)) continue;
          seen << QString::fromLatin1(name);
          if (action->isEnabled()) action->trigger();
        }
        menu->close();
      });
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              box_->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(box_->viewport(), &event);
    };
    choose("edit-undo");
    QCOMPARE(box_->text(), Q(u"a\0"sv));
    choose("edit-redo");
    QCOMPARE(box_->text(), Q(u"a\0bc"sv));
    QCOMPARE(seen, (QStringList{"edit-undo", "edit-redo"}));
  }

  // Qt may report a whole paragraph changed when none of it did (an input method does): the
  // stand-ins in it keep standing for their characters.
  void aChangeReportedOverStandInsChangesNothing() {
    const QString text = Q(u"a\0\r\u0081 \u2028\r\nb"sv);
    box_->setText(text);
    QSignalSpy changed(box_, &vantrel::TextBox::changed);
    box_->document()->markContentsDirty(0, box_->document()->characterCount());
    QCOMPARE(box_->text(), text);
    QCOMPARE(changed.count(), 0);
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
