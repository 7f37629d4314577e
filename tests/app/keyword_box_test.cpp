// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The keyword box on pastes longer than it holds: it keeps the beginning that fits, at once. Qt's
// own insertion spun for minutes on one character too many; the test's TIMEOUT catches that.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include "app/keyword_box.h"

namespace {

using vantrel::kLongestKeyword;

// Text whose every prefix differs from the same length of another cut.
QString Counting(qsizetype size) {
  QString text(size, Qt::Uninitialized);
  for (qsizetype n = 0; n < size; ++n) text[n] = QChar(static_cast<char16_t>(u'a' + (n / 7) % 26));
  return text;
}

}  // namespace

class KeywordBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void anOverLongPasteKeepsTheBeginningThatFits_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected");  // whether the paste replaces `before`
    QTest::addColumn<qsizetype>("size");
    const QString prompt = QStringLiteral("Enter a keyword containing at least 5 unique letters.");
    QTest::newRow("one more than the box holds, over the selected prompt")
        << prompt << true << qsizetype{kLongestKeyword} + 1;
    QTest::newRow("a hundred more") << prompt << true << qsizetype{kLongestKeyword} + 100;
    QTest::newRow("ten times as much") << prompt << true << qsizetype{kLongestKeyword} * 10;
    QTest::newRow("exactly the room left after what the box holds")
        << QStringLiteral("zebra") << false << qsizetype{kLongestKeyword} - 5;
    QTest::newRow("one more than the room left after what the box holds")
        << QStringLiteral("zebra") << false << qsizetype{kLongestKeyword} - 4;
  }
  void anOverLongPasteKeepsTheBeginningThatFits() {
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(qsizetype, size);
    vantrel::KeywordBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(before);
    if (selected) box.selectAll();
    const QString pasted = Counting(size);
    QGuiApplication::clipboard()->setText(pasted);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    qInfo("Ctrl+V of %lld characters: %lld ms", static_cast<long long>(size), timer.elapsed());
    const QString kept = selected ? QString() : before;
    const QString expected = kept + pasted.left(kLongestKeyword - kept.size());
    QCOMPARE(box.text().size(), expected.size());
    QVERIFY(box.text() == expected);
  }
};

QTEST_MAIN(KeywordBoxTest)
#include "keyword_box_test.moc"
