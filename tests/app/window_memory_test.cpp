// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window's memory on a large input: a command repeated on the same text must not need more
// than its first run did (10% slack), whether the boxes' history, the old display kept while the
// new one is built, or copies of the text would pile up. VANTREL_MEMORY_MB sets the input's size
// (default 10); the peaks are printed.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/text_box.h"
#include "tests/app/window_fixture.h"

namespace {

using vantrel::testing::RecordingWindow;

// The process's peak resident memory since the last reset, in MiB.
double PeakMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  }
  return -1;
}

// Lets the peak start again from what the process holds now.
bool ResetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

qsizetype InputSize() {
  const int megabytes = qEnvironmentVariableIntValue("VANTREL_MEMORY_MB");
  return qsizetype{megabytes > 0 ? megabytes : 10} * 1024 * 1024;
}

}  // namespace

class WindowMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void repeatingACommandNeedsNoMoreThanItsFirstRun_data() {
    QTest::addColumn<QStringList>("buttons");  // clicked in turn, again and again
    QTest::newRow("RC4 Encipher alone") << QStringList{"RC4Encipher"};
    QTest::newRow("RC4 Encipher and ROT13 in turn") << QStringList{"RC4Encipher", "Command5"};
    QTest::newRow("ROT13 and Copy in turn") << QStringList{"Command5", "Command2"};
  }
  void repeatingACommandNeedsNoMoreThanItsFirstRun() {
    QFETCH(QStringList, buttons);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer holds freed memory back, so peaks say nothing of the window");
#endif
    if (!ResetPeak()) QSKIP("the peak cannot be reset here");
    QStringList messages;
    auto window = RecordingWindow(messages);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QLineEdit*>("Text3")->setText(QStringLiteral("zebra"));
    {
      QString text(InputSize(), Qt::Uninitialized);
      for (qsizetype n = 0; n < text.size(); ++n) {
        text[n] = QChar(n % 61 == 60 ? u'\n' : static_cast<char16_t>(u'a' + n % 26));
      }
      QGuiApplication::clipboard()->setText(text);
    }
    const auto round = [&] {
      for (const QString& button : buttons) {
        window->findChild<QPushButton*>(button)->click();
        QCoreApplication::processEvents();
      }
    };
    window->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::processEvents();
    round();
    const double first = PeakMiB();
    for (int n = 0; n < 6; ++n) round();
    const double repeated = PeakMiB();
    qInfo("%lld MiB input: peak %.0f MiB after the first round, %.0f MiB after six more",
          static_cast<long long>(InputSize() >> 20), first, repeated);
    QVERIFY(messages.isEmpty());
    QVERIFY2(repeated <= first * 1.1, "repeating the commands needed more memory");
  }
};

QTEST_MAIN(WindowMemoryTest)
#include "window_memory_test.moc"
