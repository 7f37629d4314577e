// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Paste and Copy through the compositor's clipboard, to and from other programs: wl-copy fills it
// and wl-paste reads it back, byte for byte, as a user's other programs would.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string_view>

#include "app/text_box.h"
#include "app/vantrel.h"
#include "tests/app/window_fixture.h"
#include "tests/wayland/run_tool.h"

using namespace std::string_view_literals;

namespace {

using vantrel::testing::EveryCode;
using vantrel::testing::Q;
using vantrel::testing::RunTool;
using vantrel::testing::ToolRun;

const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");

}  // namespace

class WaylandClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

  void init() {
    window_ = vantrel::testing::RecordingWindow(messages_);
    QVERIFY(vantrel::testing::WaitUntilActive(window_.get()));
  }

  void cleanup() {
    if (copier_) {
      copier_->kill();
      copier_->waitForFinished(2000);
      copier_.reset();
    }
    window_.reset();
  }

  void texts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one line") << QStringLiteral("Attack at dawn");
    QTest::newRow("CR LF breaks, kept as two characters") << Q(u"one\r\ntwo\r\n");
    QTest::newRow("lone CR and lone LF") << Q(u"a\rb\nc");
    QTest::newRow("NUL inside and at the end") << Q(u"a\0b\0"sv);
    QTest::newRow("blanks and a tab at the ends") << Q(u" \ta b \t");
    QTest::newRow("every code RC4 Decipher writes") << EveryCode();
    QTest::newRow("characters beyond the single-byte set") << Q(u"\u0101\u03A9 \U0001F600");
  }

  void pasteTakesWhatAnotherProgramCopied_data() { texts_data(); }
  void pasteTakesWhatAnotherProgramCopied() {
    QFETCH(QString, text);
    QTest::keyClicks(Box("Text2"), QStringLiteral("stale"));
    QVERIFY(CopyElsewhere(text.toUtf8(), kUtf8Text));
    Click("Command1");
    QCOMPARE(Box("Text1")->text(), text);
    QCOMPARE(Box("Text2")->text(), QString());
  }

  // Other programs may offer only "text/plain" or nothing that is text at all.
  void pasteOfOtherOffers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text/plain without a charset, as UTF-8")
        << QByteArray("caf\xC3\xA9\r\n") << QStringLiteral("text/plain") << Q(u"caf\u00E9\r\n");
    QTest::newRow("no text: the input box is emptied")
        << QByteArray("\x89PNG\r\n", 6) << QStringLiteral("image/png") << QString();
  }
  void pasteOfOtherOffers() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(QString, expected);
    QTest::keyClicks(Box("Text1"), QStringLiteral("old"));
    QVERIFY(CopyElsewhere(bytes, type));
    Click("Command1");
    QCOMPARE(Box("Text1")->text(), expected);
  }

  void copyGivesAnotherProgramTheWholeOutput_data() { texts_data(); }
  void copyGivesAnotherProgramTheWholeOutput() {
    QFETCH(QString, text);
    Box("Text2")->setText(text);
    QTextCursor part = Box("Text2")->textCursor();  // a selection, which Copy ignores
    part.setPosition(0);
    part.setPosition(1, QTextCursor::KeepAnchor);
    Box("Text2")->setTextCursor(part);
    QVERIFY(PressCopy());
    QCOMPARE(PasteElsewhere(), text.toUtf8());
    QCOMPARE(Box("Text2")->text(), text);
  }

  void copyOfAnEmptyOutputDropsWhatAnotherProgramCopied() {
    QVERIFY(CopyElsewhere("previous", kUtf8Text));
    QVERIFY(PressCopy());
    const ToolRun pasted = RunTool(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
    QVERIFY(pasted.finished);
    QCOMPARE(pasted.out, QByteArray());
  }

  // The way users carry RC4 cipher text, all of it through the compositor: in from another
  // program, enciphered, out, back in, deciphered and out again, every byte as it was.
  void rc4RoundTripThroughTheCompositorIsExact() {
    const QString original = EveryCode() + Q(u"\r\n\0 end\r"sv);
    window_->findChild<QLineEdit*>("Text3")->setText(QStringLiteral("Key12"));
    QVERIFY(CopyElsewhere(original.toUtf8(), kUtf8Text));
    Click("Command1");
    Click("RC4Encipher");
    const QString hex = Box("Text2")->text();
    QCOMPARE(hex.size(), 3 * original.size());
    QVERIFY(PressCopy());
    const QByteArray carried = PasteElsewhere();
    QCOMPARE(carried, hex.toUtf8());

    QVERIFY(CopyElsewhere(carried, kUtf8Text));
    Click("Command1");
    Click("RC4Decipher");
    QVERIFY(PressCopy());
    QCOMPARE(PasteElsewhere(), original.toUtf8());
    QVERIFY(messages_.isEmpty());
  }

 private:
  vantrel::TextBox* Box(const char* name) { return window_->findChild<vantrel::TextBox*>(name); }

  void Click(const char* name) {
    auto* button = window_->findChild<QPushButton*>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Copy as a user presses it: with a real key through the compositor (see weston_seat.c), whose
  // serial the compositor wants before it lets the window take the clipboard.
  bool PressCopy() {
    auto* copy = window_->findChild<QPushButton*>("Command2");
    copy->setFocus();
    QSignalSpy clicked(copy, &QPushButton::clicked);
    QFile keys(qEnvironmentVariable("VANTREL_WESTON_KEYS"));
    if (!keys.open(QIODevice::WriteOnly)) return false;
    keys.write("57\n");  // the space bar
    keys.close();
    return clicked.wait(10000);
  }

  // Another program copies: wl-copy stays to serve the clipboard until another client takes it
  // over. True once its selection has reached the window, which by then has the focus back: the
  // compositor offers the clipboard to the focused client only. Waits for a change, as weston
  // goes on offering a copy of an earlier selection whose program has ended.
  bool CopyElsewhere(const QByteArray& bytes, const QString& type) {
    if (copier_) copier_->kill(), copier_->waitForFinished(2000);
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    copier_ = std::make_unique<QProcess>();
    copier_->start(QStringLiteral("wl-copy"),
                   {QStringLiteral("--foreground"), QStringLiteral("--type"), type});
    if (!copier_->waitForStarted(5000)) return false;
    copier_->write(bytes);
    copier_->closeWriteChannel();
    return QTest::qWaitFor(
        [&] {
          const QMimeData* data = QGuiApplication::clipboard()->mimeData();
          return !changed.isEmpty() && QApplication::activeWindow() == window_.get() &&
                 !QGuiApplication::clipboard()->ownsClipboard() && data && data->hasFormat(type);
        },
        10000);
  }

  QByteArray PasteElsewhere() {
    const ToolRun pasted =
        RunTool(QStringLiteral("wl-paste"),
                {QStringLiteral("--no-newline"), QStringLiteral("--type"), kUtf8Text});
    if (!pasted.finished || pasted.exitCode != 0) {
      qWarning() << "wl-paste:" << pasted.exitCode << pasted.err;
      return QByteArray("(wl-paste failed)");
    }
    return pasted.out;
  }

  std::unique_ptr<vantrel::Vantrel> window_;
  std::unique_ptr<QProcess> copier_;
  QStringList messages_;
};

QTEST_MAIN(WaylandClipboardTest)
#include "wayland_clipboard_test.moc"
