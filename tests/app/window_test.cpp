// The window end to end through its widgets: layout, start-up, the seven commands, the clipboard,
// the clearing of the output, the warnings and the departures from the old program's behaviour.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <string_view>

#include "app/animation/emblem_animation.h"
#include "app/animation/window_icon.h"
#include "app/caption_font.h"
#include "app/frame_centring.h"
#include "app/message.h"
#include "app/picture_box.h"
#include "app/text_box.h"
#include "app/vantrel.h"
#include "app/window_placement.h"
#include "ciphers/charset/windows1252.h"
#include "tests/app/window_fixture.h"

using namespace std::string_view_literals;

namespace {

using vantrel::testing::EveryCode;
using vantrel::testing::Q;
using vantrel::testing::RecordingWindow;

const QString kPrompt = QStringLiteral("Enter a keyword containing at least 5 unique letters.");
const QString kKeywordWarning =
    QStringLiteral("Warning|Keyword must have at least 5 unique letters.");

// Types text key by key; unlike QTest::keyClicks it takes characters beyond Latin-1.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QColor Platform(QPalette::ColorRole role) { return QGuiApplication::palette().color(role); }

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    owned_ = RecordingWindow(messages_);
    window_ = owned_.get();
    QVERIFY(vantrel::testing::WaitUntilActive(window_));
  }
  void cleanup() { owned_.reset(); }

  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("ink");       // invalid: the platform's own
    QTest::addColumn<QColor>("ground");    // invalid: the platform's own
    QTest::addColumn<int>("alignment");    // labels only
    QTest::addColumn<int>("tabPosition");  // place in the Tab cycle from Text3; -1 takes no focus
    const QColor black(0, 0, 0), green(0, 255, 0), cyan(0, 255, 255), yellow(255, 255, 0),
        red(255, 0, 0), none;
    const int left = Qt::AlignLeft | Qt::AlignTop, centred = Qt::AlignHCenter | Qt::AlignTop;
    const auto row = [](const char* name, const char* kind, QRect place, const char* caption,
                        QColor ink, QColor ground, int alignment, int tab) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << place
                          << QString::fromLatin1(caption) << ink << ground << alignment << tab;
    };
    row("Text3", "line", {8, 32, 433, 25}, "", green, black, 0, 0);
    row("Text1", "box", {8, 88, 433, 121}, "", green, black, 0, 1);
    row("Text2", "box", {8, 296, 433, 113}, "", green, black, 0, 2);
    row("Command1", "button", {472, 88, 41, 41}, "Paste", none, none, 0, 3);
    row("Command2", "button", {472, 296, 41, 41}, "Copy", none, none, 0, 4);
    row("Command3", "button", {8, 216, 81, 33}, "Encipher", none, none, 0, 5);
    row("Command4", "button", {96, 216, 81, 33}, "Decipher", none, none, 0, 6);
    row("Command5", "button", {184, 216, 81, 33}, "ROT13", none, none, 0, 7);
    row("RC4Encipher", "button", {272, 216, 81, 33}, "RC4 Encipher", none, none, 0, 11);
    row("RC4Decipher", "button", {360, 216, 81, 33}, "RC4 Decipher", none, none, 0, 12);
    row("Label6", "label", {8, 16, 433, 17}, "Keyword:", cyan, black, left, -1);
    row("Label5", "label", {8, 72, 433, 17}, "Input: (Enter the text to encipher/decipher here)",
        cyan, black, left, -1);
    row("Label4", "label", {8, 280, 433, 17}, "Output:", cyan, black, left, -1);
    row("Label1", "label", {464, 136, 57, 33}, "From Clipboard", cyan, black, centred, -1);
    row("Label2", "label", {464, 344, 57, 33}, "To Clipboard", cyan, black, centred, -1);
    row("Label3", "label", {8, 248, 81, 17}, "Using Keyword", yellow, black, centred, -1);
    row("Label7", "label", {96, 248, 81, 17}, "Using Keyword", yellow, black, centred, -1);
    row("Label8", "label", {184, 248, 81, 17}, "(No Keyword)", red, black, centred, -1);
    row("Label9", "label", {272, 248, 81, 17}, "With Keyword", green, black, centred, -1);
    row("Label10", "label", {360, 248, 81, 17}, "With Keyword", green, black, centred, -1);
    row("Picture1", "hidden picture", {96, 264, 81, 25}, "", none, black, 0, -1);
    row("Picture2", "picture", {464, 384, 57, 25}, "", none, none, 0, 8);
    row("Picture3", "picture", {456, 8, 65, 65}, "", none, none, 0, 9);
    row("Picture4", "picture", {456, 216, 65, 33}, "", none, none, 0, 10);
  }
  void layout() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    QFETCH(int, alignment);
    QFETCH(int, tabPosition);
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(TabCycle().indexOf(name), tabPosition);

    QPalette::ColorRole inkRole = QPalette::WindowText, groundRole = QPalette::Window;
    if (kind == "line" || kind == "box") {
      inkRole = QPalette::Text;
      groundRole = QPalette::Base;
      QVERIFY(!control->property("readOnly").toBool());
    }
    if (kind == "line") QVERIFY(qobject_cast<QLineEdit*>(control));
    if (kind == "box") {
      auto* box = qobject_cast<vantrel::TextBox*>(control);
      QVERIFY(box);
      QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    if (kind == "button") {
      auto* button = qobject_cast<QPushButton*>(control);
      QVERIFY(button);
      QCOMPARE(button->text(), caption);
      QVERIFY(!button->isDefault());
      inkRole = QPalette::ButtonText;
      groundRole = QPalette::Button;
    }
    if (kind == "label") {
      auto* label = qobject_cast<QLabel*>(control);
      QVERIFY(label);
      QCOMPARE(label->text(), caption);
      QCOMPARE(static_cast<int>(label->alignment()), alignment);
      QVERIFY(label->wordWrap());
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    if (kind.endsWith("picture")) {
      auto* picture = qobject_cast<vantrel::PictureBox*>(control);
      QVERIFY(picture);
      const bool hidden = kind == "hidden picture";
      QCOMPARE(picture->isVisible(), !hidden);
      QCOMPARE(picture->frameShape() == QFrame::NoFrame, hidden);
      QVERIFY(picture->pixmap().isNull());
    }
    QCOMPARE(control->palette().color(inkRole), ink.isValid() ? ink : Platform(inkRole));
    QCOMPARE(control->palette().color(groundRole),
             ground.isValid() ? ground : Platform(groundRole));
    if (kind == "label" || kind == "box" || kind == "line") {
      // What is drawn, not only what is set: a corner free of text shows the ground colour.
      const QImage shot = window_->grab().toImage();
      const QPoint inside = kind == "label"  ? place.bottomRight()
                            : kind == "line" ? QPoint(place.right() - 6, place.center().y())
                                             : QPoint(place.center().x(), place.bottom() - 6);
      QCOMPARE(shot.pixelColor(inside), ground);
    }
  }

  void windowIsBlackCentredAndResizableWithControlsInPlace() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Vantrel"));
    QCOMPARE(window_->size(), QSize(535, 418));
    if (vantrel::CompositorPlacesWindows()) {
      QVERIFY2(!window_->testAttribute(Qt::WA_Moved), "placing left to the compositor");
    } else {
      const QRect screen = window_->screen()->availableGeometry();
      QVERIFY2((window_->geometry().center() - screen.center()).manhattanLength() <= 2,
               "centred on the screen");
    }
    QCOMPARE(window_->grab().toImage().pixelColor(200, 5), QColor(0, 0, 0));

    QList<QRect> places;
    const QList<QWidget*> controls = window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) places << control->geometry();
    for (const QSize size : {QSize(900, 700), QSize(300, 200), QSize(535, 418)}) {
      window_->resize(size);
      QTRY_COMPARE(window_->size(), size);
      for (qsizetype n = 0; n < controls.size(); ++n) QCOMPARE(controls[n]->geometry(), places[n]);
    }
    window_->resize(900, 700);
    QTRY_COMPARE(window_->size(), QSize(900, 700));
    QCOMPARE(window_->grab().toImage().pixelColor(850, 650), QColor(0, 0, 0));
  }

  // Where the window manager reports a frame, the frame, not the client area, is centred.
  void centredClientArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    const QMargins titleBar(1, 20, 1, 5);  // left, top (title bar), right, bottom
    QTest::newRow("no frame reported: the client area itself")
        << QRect(0, 0, 1024, 768) << QMargins();
    QTest::newRow("a title bar and borders") << QRect(0, 0, 1024, 768) << titleBar;
    QTest::newRow("a panel above: the available area starts lower")
        << QRect(0, 30, 1024, 738) << titleBar;
    QTest::newRow("an odd pixel left over") << QRect(0, 0, 1025, 769) << QMargins(2, 21, 2, 2);
    QTest::newRow("a second screen to the right") << QRect(1920, 0, 800, 600) << titleBar;
    QTest::newRow("a screen smaller than the window") << QRect(0, 0, 500, 400) << titleBar;
  }
  void centredClientArea() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    const QSize client(535, 418);
    const QRect area = vantrel::CentredClientArea(available, client, frame);
    QCOMPARE(area.size(), client);
    const QRectF outer = QRectF(area.marginsAdded(frame));
    const QPointF off = outer.center() - QRectF(available).center();
    QVERIFY2(qAbs(off.x()) <= 0.5 && qAbs(off.y()) <= 0.5,
             qPrintable(QStringLiteral("frame centre off by %1, %2").arg(off.x()).arg(off.y())));
  }

  void hasTheProgramsIconAtItsTwoSizes() {
    const QIcon icon = window_->windowIcon();
    for (const int side : {16, 32}) {
      QVERIFY2(icon.availableSizes().contains(QSize(side, side)),
               qPrintable(QString::number(side)));
      QCOMPARE(icon.pixmap(side).toImage(), vantrel::ProgramIcon().pixmap(side).toImage());
    }
  }

  // The user's text is drawn at the platform's size, like the rest of the desktop.
  void boxesKeepThePlatformFont_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("keyword box") << "Text3";
    QTest::newRow("input box") << "Text1";
    QTest::newRow("output box") << "Text2";
  }
  void boxesKeepThePlatformFont() {
    QFETCH(QString, name);
    const auto* box = window_->findChild<QWidget*>(name);
    QVERIFY(box);
    QCOMPARE(box->font().pointSizeF(), QApplication::font().pointSizeF());
    QCOMPARE(box->font().pixelSize(), QApplication::font().pixelSize());
    QCOMPARE(box->font().family(), QApplication::font().family());
  }

  // A caption keeps the platform's size where it fits; one that does not is shrunk to the
  // largest size that fits, and no further.
  void captionsShrinkOnlyAsFarAsTheyNeed() {
    const QFont platform = QApplication::font();
    QVERIFY(platform.pointSizeF() > 0);
    QStringList shrunk, kept;
    const QList<QWidget*> captions = Captions();
    QCOMPARE(captions.size(), 17);
    for (const QWidget* control : captions) {
      const QString name = control->objectName();
      const QFont font = control->font();
      QCOMPARE(font.family(), platform.family());
      QVERIFY2(vantrel::CaptionFits(*control, font), qPrintable(name));
      // The control's own font at the platform's size: the same family and resolution, so that the
      // check measures as the window measured when it chose.
      QFont atPlatformSize = font;
      atPlatformSize.setPointSizeF(platform.pointSizeF());
      if (vantrel::CaptionFits(*control, atPlatformSize)) {
        QVERIFY2(font.pointSizeF() == platform.pointSizeF(), qPrintable(name));
        kept << name;
        continue;
      }
      QVERIFY2(font.pointSizeF() < platform.pointSizeF(),
               qPrintable(name + ": " + font.toString() + " / " + platform.toString()));
      QFont larger = font;
      larger.setPointSizeF(font.pointSizeF() + 0.5);
      QVERIFY2(!vantrel::CaptionFits(*control, larger), qPrintable(name));
      shrunk << name;
    }
    // The longest caption of the 81-pixel buttons needs it; the shortest does not.
    QVERIFY(shrunk.contains("RC4Decipher"));
    QVERIFY(kept.contains("Command5"));
  }

  // The caption fits by the font's own measure too, not only by the style's: a few pixels of air
  // inside the bevel, the wrapped label captions on two whole lines.
  void captionsAreUnclipped() {
    for (const QWidget* control : Captions()) {
      const QFontMetrics metrics(control->font());
      const QString text = control->property("text").toString();
      if (qobject_cast<const QPushButton*>(control)) {
        QVERIFY2(metrics.horizontalAdvance(text) + 8 <= control->width(), qPrintable(text));
        QVERIFY(metrics.height() + 4 <= control->height());
        continue;
      }
      const auto* label = qobject_cast<const QLabel*>(control);
      const QRect needed = metrics.boundingRect(QRect(QPoint(), label->size()),
                                                Qt::TextWordWrap | label->alignment(), text);
      QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
               qPrintable(text));
    }
    for (const char* name : {"Label1", "Label2"}) {
      const auto* label = window_->findChild<QLabel*>(name);
      const QFontMetrics metrics(label->font());
      QVERIFY(metrics.horizontalAdvance(label->text()) > label->width());
      QVERIFY(2 * metrics.lineSpacing() <= label->height() + metrics.leading());
    }
  }

  void startUp() {
    auto* keyword = window_->findChild<QLineEdit*>("Text3");
    QCOMPARE(QApplication::focusWidget(), keyword);
    QCOMPARE(keyword->text(), kPrompt);
    QCOMPARE(keyword->selectionStart(), 0);
    QCOMPARE(keyword->selectedText(), kPrompt);
    QCOMPARE(Box("Text1")->text(), QString());
    QCOMPARE(Box("Text2")->text(), QString());
    QVERIFY(messages_.isEmpty());
    // The first key replaces the prompt.
    QTest::keyClicks(keyword, QStringLiteral("z"));
    QCOMPARE(keyword->text(), QStringLiteral("z"));
  }

  // No default button: Enter in a box and Escape press nothing. A focused button is pressed by
  // Enter as by Space, as on every desktop.
  void keysOnAFocusedControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("presses");
    const auto row = [](const char* why, const char* name, Qt::Key key, bool presses) {
      QTest::newRow(why) << QString::fromLatin1(name) << static_cast<int>(key) << presses;
    };
    row("Enter in the keyword box presses no button", "Text3", Qt::Key_Return, false);
    row("keypad Enter in the keyword box neither", "Text3", Qt::Key_Enter, false);
    row("Escape in the keyword box presses nothing", "Text3", Qt::Key_Escape, false);
    row("Enter on a focused Encipher enciphers", "Command3", Qt::Key_Return, true);
    row("keypad Enter on it too", "Command3", Qt::Key_Enter, true);
    row("Space on it, as before", "Command3", Qt::Key_Space, true);
    row("Escape on it presses nothing", "Command3", Qt::Key_Escape, false);
    row("Enter on a focused Paste pastes", "Command1", Qt::Key_Return, true);
    row("Enter on a focused RC4 Decipher, the last in the Tab order", "RC4Decipher", Qt::Key_Return,
        true);
    row("Enter on a focused picture box presses nothing", "Picture3", Qt::Key_Return, false);
  }
  void keysOnAFocusedControl() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(bool, presses);
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    const auto prepare = [this] {
      Box("Text1")->setText(QStringLiteral("6E 49 86 59 6D EB 38 74 "));
      Box("Text2")->setText(QString());
      QGuiApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
    };
    const auto boxes = [this] {
      return QStringList{window_->findChild<QLineEdit*>("Text3")->text(), Box("Text1")->text(),
                         Box("Text2")->text()};
    };
    prepare();
    const QStringList untouched = boxes();
    QStringList clicked = untouched;
    if (presses) {
      Click(name);
      clicked = boxes();
      QVERIFY(clicked != untouched);  // the row's button shows that it was pressed
      prepare();
    }
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(control, static_cast<Qt::Key>(key));
    QCOMPARE(boxes(), clicked);
    QVERIFY(messages_.isEmpty());
    QVERIFY(window_->isVisible());
  }

  // A picture box on the Tab order shows when it has the focus, and shows nothing when it loses it.
  void focusedPictureBoxShowsAFrame() {
    delete window_->findChild<vantrel::EmblemAnimation*>();  // a still picture to compare
    QPixmap frame(40, 20);
    frame.fill(QColor(0, 128, 0));
    for (const int number : {2, 3, 4}) {
      vantrel::PictureBox* picture = window_->Picture(number);
      picture->SetPicture(frame);
      window_->findChild<QLineEdit*>("Text3")->setFocus();
      const QImage unfocused = picture->grab().toImage();
      picture->setFocus();
      QCOMPARE(QApplication::focusWidget(), picture);
      const QImage focused = picture->grab().toImage();
      QVERIFY2(focused != unfocused, qPrintable(picture->objectName()));
      // The frame runs round the picture's edge; the picture's middle is unchanged.
      const QPoint middle = picture->contentsRect().center();
      QCOMPARE(focused.pixelColor(middle), unfocused.pixelColor(middle));
      const QPoint edge(middle.x(), picture->contentsRect().top());
      QVERIFY(focused.pixelColor(edge) != unfocused.pixelColor(edge));
      window_->findChild<QLineEdit*>("Text3")->setFocus();
      QCOMPARE(picture->grab().toImage(), unfocused);
    }
  }

  void commands_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keyword");  // empty: the start-up prompt stays
    QTest::addColumn<QString>("input");    // typed into Text1
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* why, const char* button, const char* keyword, QString input,
                        QString expected) {
      QTest::newRow(why) << QString::fromLatin1(button) << QString::fromLatin1(keyword) << input
                         << expected;
    };
    // ZEBRA: cipher alphabet ZCINTYEDJOUBFKPVRGLQWAHMSX, worked out by hand from the grid.
    row("Encipher writes groups of five", "Command3", "zebra", "Hello World", "DTBBP HPGBN ");
    row("Encipher drops what is not A-Z, outside characters too", "Command3", "zebra",
        Q(u"He-llo, \u0101W\u00E9orld\u2603!"), "DTBBP HPGBN ");
    row("Decipher undoes it, blanks kept", "Command4", "zebra", "DTBBP HPGBN ", "HELLO WORLD ");
    row("Decipher drops outside characters", "Command4", "zebra", Q(u"DT\u0101BBP"), "HELLO");
    // The prompt's first six distinct letters ENTRAK: cipher alphabet EBIQYNCJSZTDLURFMVAGOWKHPX.
    row("the start-up prompt is a keyword", "Command3", "", "abc", "EBI");
    row("ROT13 upper-cases and turns", "Command5", "", "abc", "NOP");
    row("ROT13 at the ends of the alphabet", "Command5", "", "Mz N", "ZM A");
    row("ROT13 keeps set characters that are no A-Z", "Command5", "", Q(u"\u00E9 1!"),
        Q(u"\u00C9 1!"));
    row("ROT13 passes outside characters through", "Command5", "", Q(u"z\u0101\u2603"),
        Q(u"M\u0101\u2603"));
    // The RC4 outputs come from an independent RC4 implementation.
    row("RC4 Encipher", "RC4Encipher", "Key12", "Hi there", "6E 49 86 59 6D EB 38 74 ");
    row("RC4 key: the first five letters or digits", "RC4Encipher", "S-e c!r e t", "Attack at dawn",
        "14 24 6F 1C CF E5 57 13 C9 22 02 F6 D3 1F ");
    row("RC4 Encipher of nothing", "RC4Encipher", "Key12", "", "");
    row("RC4 Decipher", "RC4Decipher", "Key12", "6E 49 86 59 6D EB 38 74 ", "Hi there");
    row("RC4 Decipher skips outside characters", "RC4Decipher", "Key12",
        Q(u"6E\u0101 49 86 59 6D EB 38 74 "), "Hi there");
  }
  void commands() {
    QFETCH(QString, button);
    QFETCH(QString, keyword);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    auto* keywordBox = window_->findChild<QLineEdit*>("Text3");
    if (!keyword.isEmpty()) {
      keywordBox->selectAll();
      QTest::keyClicks(keywordBox, keyword);
    }
    const QString keywordText = keywordBox->text();
    Type(Box("Text1"), input);
    QCOMPARE(Box("Text1")->text(), input);
    QTest::keyClicks(Box("Text2"), QStringLiteral("stale"));
    Click(button);
    QCOMPARE(Box("Text2")->text(), expected);
    Click(button);  // twice gives the same
    QCOMPARE(Box("Text2")->text(), expected);
    QCOMPARE(Box("Text1")->text(), input);
    QCOMPARE(keywordBox->text(), keywordText);
    QVERIFY(messages_.isEmpty());
  }

  // Every code, CR LF and NUL included, through Paste, RC4 Encipher, Copy, Paste, RC4 Decipher
  // and Copy.
  void rc4RoundTripThroughTheClipboardIsExact() {
    const QString original = EveryCode() + Q(u"\r\n\0 end\r"sv);
    QGuiApplication::clipboard()->setText(original);
    Click("Command1");
    QCOMPARE(Box("Text1")->text(), original);
    Click("RC4Encipher");
    QCOMPARE(Box("Text2")->text().size(), 3 * original.size());
    Click("Command2");
    Click("Command1");
    Click("RC4Decipher");
    Click("Command2");
    QCOMPARE(QGuiApplication::clipboard()->text(), original);
    QVERIFY(messages_.isEmpty());
  }

  void pasteReplacesTheWholeInputAndClearsTheOutput() {
    QTest::keyClicks(Box("Text1"), QStringLiteral("old text"));
    Box("Text1")->selectAll();
    QTextCursor part = Box("Text1")->textCursor();
    part.setPosition(1);
    part.setPosition(3, QTextCursor::KeepAnchor);
    Box("Text1")->setTextCursor(part);
    QTest::keyClicks(Box("Text2"), QStringLiteral("out"));
    QGuiApplication::clipboard()->setText(QStringLiteral("new"));
    Click("Command1");
    QCOMPARE(Box("Text1")->text(), QStringLiteral("new"));
    QCOMPARE(Box("Text2")->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("new"));
  }

  void pasteOfTheSameTextClearsNothing() {
    QTest::keyClicks(Box("Text1"), QStringLiteral("same"));
    QTest::keyClicks(Box("Text2"), QStringLiteral("out"));
    QGuiApplication::clipboard()->setText(QStringLiteral("same"));
    Click("Command1");
    QCOMPARE(Box("Text2")->text(), QStringLiteral("out"));
  }

  void pasteWithoutTextOnTheClipboardEmptiesTheInput() {
    QTest::keyClicks(Box("Text1"), QStringLiteral("in"));
    QTest::keyClicks(Box("Text2"), QStringLiteral("out"));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
    QGuiApplication::clipboard()->setMimeData(data);
    Click("Command1");
    QCOMPARE(Box("Text1")->text(), QString());
    QCOMPARE(Box("Text2")->text(), QString());
  }

  void copyTakesTheWholeOutputWithTheUsersEdits() {
    QTest::keyClicks(Box("Text1"), QStringLiteral("abc"));
    Click("Command5");
    QTest::keyClicks(Box("Text2"), QStringLiteral("!"));  // the caret is at the start
    QTextCursor part = Box("Text2")->textCursor();
    part.setPosition(1);
    part.setPosition(2, QTextCursor::KeepAnchor);
    Box("Text2")->setTextCursor(part);
    Click("Command2");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("!NOP"));
    QCOMPARE(Box("Text2")->text(), QStringLiteral("!NOP"));
  }

  void copyOfAnEmptyOutputDropsTheOldClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("previous"));
    Click("Command2");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  void onlyAChangeOfTheInputClearsTheOutput() {
    QTest::keyClicks(Box("Text2"), QStringLiteral("out"));
    auto* keyword = window_->findChild<QLineEdit*>("Text3");
    QTest::keyClicks(keyword, QStringLiteral("k"));
    QTest::keyClicks(Box("Text2"), QStringLiteral("!"));
    QCOMPARE(Box("Text2")->text(), QStringLiteral("out!"));
    QTest::keyClicks(Box("Text1"), QStringLiteral("x"));
    QCOMPARE(Box("Text2")->text(), QString());

    QTest::keyClicks(Box("Text2"), QStringLiteral("out"));
    QTest::keyClick(Box("Text1"), Qt::Key_Backspace);
    QCOMPARE(Box("Text2")->text(), QString());

    QTest::keyClicks(Box("Text2"), QStringLiteral("out"));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(Box("Text1"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Box("Text2")->text(), QString());
  }

  void warnings_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("expected");
    const QString hexWarning = QStringLiteral("Vantrel|Error in Hex string! (4 )");
    QTest::newRow("Encipher: four distinct letters") << "Command3"
                                                     << "abcd dcba"
                                                     << "text" << QStringList{kKeywordWarning};
    QTest::newRow("Decipher: an empty keyword") << "Command4"
                                                << ""
                                                << "text" << QStringList{kKeywordWarning};
    QTest::newRow("letter ciphers count distinct letters only")
        << "Command3"
        << "aaaaa11111"
        << "text" << QStringList{kKeywordWarning};
    QTest::newRow("RC4 Encipher: four letters or digits") << "RC4Encipher"
                                                          << "a-b c!d"
                                                          << "text" << QStringList{kKeywordWarning};
    QTest::newRow("RC4 Encipher: the keyword is checked before the input")
        << "RC4Encipher"
        << "abcd" << Q(u"\u0101") << QStringList{kKeywordWarning};
    QTest::newRow("RC4 Decipher: hex message first, then the keyword warning")
        << "RC4Decipher"
        << "ab"
        << "4F 4 " << QStringList{hexWarning, kKeywordWarning};
  }
  // The keyword warning stops the command and keeps everything the user typed.
  void warnings() {
    QFETCH(QString, button);
    QFETCH(QString, keyword);
    QFETCH(QString, input);
    QFETCH(QStringList, expected);
    auto* keywordBox = window_->findChild<QLineEdit*>("Text3");
    keywordBox->setText(keyword);
    Type(Box("Text1"), input);
    QTest::keyClicks(Box("Text2"), QStringLiteral("kept"));
    Click(button);
    QCOMPARE(messages_, expected);
    QCOMPARE(Box("Text1")->text(), input);
    QCOMPARE(Box("Text2")->text(), QStringLiteral("kept"));
    QCOMPARE(keywordBox->text(), keyword);
    QCOMPARE(QApplication::focusWidget(), keywordBox);
    QVERIFY(window_->isVisible());
  }

  void hexWarningLetsTheCommandGoOn() {
    window_->findChild<QLineEdit*>("Text3")->setText(QStringLiteral("Key12"));
    QTest::keyClicks(Box("Text1"), QStringLiteral("6E 4 "));
    Click("RC4Decipher");
    QCOMPARE(messages_, QStringList{QStringLiteral("Vantrel|Error in Hex string! (4 )")});
    // 6E gives back the "H" of "Hi there"; code 0 takes the key stream byte 0x49 ^ 'i', a blank.
    QCOMPARE(Box("Text2")->text(), Q(u"H "));
  }

  void rc4EncipherRefusesCharactersOutsideTheSet() {
    window_->findChild<QLineEdit*>("Text3")->setText(QStringLiteral("Key12"));
    QGuiApplication::clipboard()->setText(Q(u"na\u00EFve \u0101\u03A9\u0101\u200B\U0001F600"));
    Click("Command1");
    QTest::keyClicks(Box("Text2"), QStringLiteral("kept"));
    Click("RC4Encipher");
    QCOMPARE(messages_.size(), 1);
    const QString message = messages_.front();
    QVERIFY2(message.startsWith(QStringLiteral("Vantrel|")), qPrintable(message));
    // Each named once, in order; the invisible one by its code alone.
    QVERIFY2(message.contains(Q(u"\"\u0101\" (U+0101), \"\u03A9\" (U+03A9), U+200B, "
                                u"\"\U0001F600\" (U+1F600).")),
             qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("U+00EF")));
    QCOMPARE(Box("Text2")->text(), QStringLiteral("kept"));
  }

  void rc4EncipherNamesTenOutsideCharactersAtMost() {
    window_->findChild<QLineEdit*>("Text3")->setText(QStringLiteral("Key12"));
    QString greek;
    for (char16_t c = 0x3B1; c < 0x3B1 + 12; ++c) greek += QChar(c);
    Type(Box("Text1"), greek);
    Click("RC4Encipher");
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.front().count(QStringLiteral("(U+03")), 10);
    QVERIFY(messages_.front().contains(QStringLiteral("(U+03BA), ...")));
  }

  // The box the program shows when nobody records the messages.
  void messageBoxIsModalWithOneOkAndNoIcon() {
    struct Seen {
      bool shown = false;
      QString title, text;
      QMessageBox::Icon icon = QMessageBox::Critical;
      QList<QAbstractButton*> buttons;
      QMessageBox::StandardButton first = QMessageBox::NoButton;
    } seen;
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = {true,        box->windowTitle(), box->text(),
              box->icon(), box->buttons(),     box->standardButton(box->buttons().value(0))};
      box->accept();
    });
    vantrel::ShowMessageBox(window_, {QStringLiteral("Warning"), QStringLiteral("text")});
    QVERIFY2(seen.shown, "a modal message box");
    QCOMPARE(seen.title, QStringLiteral("Warning"));
    QCOMPARE(seen.text, QStringLiteral("text"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons.size(), 1);
    QCOMPARE(seen.first, QMessageBox::Ok);
  }

  void picturesAndBackgroundAreReachable() {
    for (int number = 1; number <= 4; ++number) {
      QCOMPARE(window_->Picture(number)->objectName(), QStringLiteral("Picture%1").arg(number));
    }
    QPixmap tile(10, 10);
    tile.fill(Qt::red);
    window_->SetBackground(tile);
    const QImage shot = window_->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(15, 5), QColor(Qt::red));  // tiles repeat edge to edge
    window_->SetBackground(QPixmap());
    QCOMPARE(window_->grab().toImage().pixelColor(15, 5), QColor(0, 0, 0));
    QPixmap frame(20, 10);
    frame.fill(Qt::blue);
    window_->Picture(3)->SetPicture(frame);
    const int border = 2 * window_->Picture(3)->frameWidth();
    QCOMPARE(window_->Picture(3)->size(), QSize(20 + border, 10 + border));
  }

 private:
  vantrel::TextBox* Box(const char* name) { return window_->findChild<vantrel::TextBox*>(name); }

  // The seven buttons and ten labels; picture boxes are labels without a caption.
  QList<QWidget*> Captions() {
    QList<QWidget*> captions;
    for (QWidget* control : window_->findChildren<QWidget*>()) {
      if (qobject_cast<QPushButton*>(control) ||
          (qobject_cast<QLabel*>(control) && !qobject_cast<vantrel::PictureBox*>(control))) {
        captions << control;
      }
    }
    return captions;
  }

  void Click(const QString& name) {
    auto* button = window_->findChild<QPushButton*>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The controls the Tab key visits from Text3 until it comes back there.
  QStringList TabCycle() {
    auto* start = window_->findChild<QWidget*>("Text3");
    start->setFocus();
    QStringList cycle{start->objectName()};
    for (int n = 0; n < 30; ++n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = QApplication::focusWidget();
      if (now == start) return cycle;
      cycle << now->objectName();
    }
    return {};
  }

  std::unique_ptr<vantrel::Vantrel> owned_;
  vantrel::Vantrel* window_ = nullptr;
  QStringList messages_;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
