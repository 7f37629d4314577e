// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window end to end through its widgets: layout, start-up, the seven commands, the clipboard,
// the clearing of the output, the warnings and the departures from the old program's behaviour.
#include <QAccessible>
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
#include <algorithm>
#include <string>
#include <string_view>

#include "app/animation/emblem_animation.h"
#include "app/animation/window_icon.h"
#include "app/caption_font.h"
#include "app/controls.h"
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

namespace controls = vantrel::controls;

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

int Brightness(const QColor& colour) {
  return std::max({colour.red(), colour.green(), colour.blue()});
}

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

  // Every control of the window's table is on the window, at its place, of its kind, and behaves
  // as that kind must: boxes editable, buttons no default, labels wrapping and never focused.
  // A window of its own, never shown, so that no tick of the animation has resized its pictures.
  void everyControlOfTheTableIsBuilt() {
    using controls::Kind;
    const vantrel::Vantrel fresh([](const vantrel::Message&) {});
    for (const controls::Control* row : controls::kOnWindow) {
      const QString name = QString::fromLatin1(row->name);
      auto* control = fresh.findChild<QWidget*>(name);
      QVERIFY2(control, row->name);
      QCOMPARE(control->geometry(), row->place);
      QCOMPARE(control->isVisibleTo(&fresh), row->kind != Kind::HiddenPicture);
      switch (row->kind) {
        case Kind::KeywordBox:
          QVERIFY2(qobject_cast<QLineEdit*>(control), row->name);
          QVERIFY(!control->property("readOnly").toBool());
          break;
        case Kind::TextBox: {
          auto* box = qobject_cast<vantrel::TextBox*>(control);
          QVERIFY2(box, row->name);
          QVERIFY(!box->property("readOnly").toBool());
          QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
          QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
          QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
          break;
        }
        case Kind::Button: {
          auto* button = qobject_cast<QPushButton*>(control);
          QVERIFY2(button, row->name);
          QCOMPARE(button->text(), QString::fromLatin1(row->caption));
          QVERIFY(!button->isDefault());
          // Platform colours: none of the black window's roles leak into a button.
          for (const auto role : {QPalette::Button, QPalette::ButtonText})
            QCOMPARE(button->palette().color(role), Platform(role));
          break;
        }
        case Kind::Label: {
          auto* label = qobject_cast<QLabel*>(control);
          QVERIFY2(label && !qobject_cast<vantrel::PictureBox*>(control), row->name);
          QCOMPARE(label->text(), QString::fromLatin1(row->caption));
          QVERIFY(label->wordWrap());
          QCOMPARE(label->focusPolicy(), Qt::NoFocus);
          break;
        }
        case Kind::Picture:
        case Kind::HiddenPicture: {
          auto* picture = qobject_cast<vantrel::PictureBox*>(control);
          QVERIFY2(picture, row->name);
          QCOMPARE(picture->frameShape() == QFrame::NoFrame, row->kind == Kind::HiddenPicture);
          QVERIFY(picture->pixmap().isNull());
          if (row->kind == Kind::Picture) {
            for (const auto role : {QPalette::Window, QPalette::WindowText})
              QCOMPARE(picture->palette().color(role), Platform(role));
          }
          break;
        }
        case Kind::Timer:
          QFAIL("a timer is not a control on the window");
      }
    }
  }

  // The colours as drawn, read from a grab of the window: the caption's or the typed text's own
  // pixels, and a corner free of text; and where a caption sits in its label.
  void colours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QString>("alignment");  // of a label's caption; empty for a box
    const QColor black(0, 0, 0), green(0, 255, 0), cyan(0, 255, 255), yellow(255, 255, 0),
        red(255, 0, 0);
    const auto row = [](const char* why, const controls::Control& control, QColor ink,
                        QColor ground, const char* alignment) {
      QTest::newRow(why) << QString::fromLatin1(control.name) << ink << ground
                         << QString::fromLatin1(alignment);
    };
    row("keyword box: green on black", controls::kKeywordBox, green, black, "");
    row("input box: green on black", controls::kInputBox, green, black, "");
    row("output box: green on black", controls::kOutputBox, green, black, "");
    row("Keyword: cyan, left", controls::kKeywordCaption, cyan, black, "left");
    row("Input: cyan, left", controls::kInputCaption, cyan, black, "left");
    row("Output: cyan, left", controls::kOutputCaption, cyan, black, "left");
    row("From Clipboard: cyan, centred on two lines", controls::kPasteCaption, cyan, black,
        "centred");
    row("To Clipboard: cyan, centred on two lines", controls::kCopyCaption, cyan, black, "centred");
    row("under Encipher: yellow", controls::kEncipherCaption, yellow, black, "centred");
    row("under Decipher: yellow", controls::kDecipherCaption, yellow, black, "centred");
    row("under ROT13: red", controls::kRot13Caption, red, black, "centred");
    row("under RC4 Encipher: green", controls::kRc4EncipherCaption, green, black, "centred");
    row("under RC4 Decipher: green", controls::kRc4DecipherCaption, green, black, "centred");
  }
  void colours() {
    QFETCH(QString, name);
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    QFETCH(QString, alignment);
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    const bool box = alignment.isEmpty();
    if (box) {
      // Text of its own, unselected, and the focus elsewhere so that no caret is drawn.
      control->setProperty(qobject_cast<QLineEdit*>(control) ? "text" : "plainText",
                           QStringLiteral("HHHH IIII"));
      window_->findChild<QPushButton*>(controls::kPasteButton.name)->setFocus();
    }
    const QRect place = control->geometry();
    const QImage shot = window_->grab().toImage();
    const QPoint corner = !box ? place.bottomRight()
                          : qobject_cast<QLineEdit*>(control)
                              ? QPoint(place.right() - 6, place.center().y())
                              : QPoint(place.center().x(), place.bottom() - 6);
    QCOMPARE(shot.pixelColor(corner), ground);
    // Text drawn smoothed is the ink scaled by how much of each pixel a glyph covers, so the
    // brightest pixel shows the ink's hue; the caption's extent is every pixel that is not ground.
    QColor brightest = ground;
    int left = place.right(), right = place.left();
    // Inside a box's frame and scroll bar, which keep the platform's colours.
    const QRect text = box ? place.adjusted(4, 4, -24, -4) : place;
    for (int y = text.top(); y <= text.bottom(); ++y) {
      for (int x = text.left(); x <= text.right(); ++x) {
        const QColor pixel = shot.pixelColor(x, y);
        if (Brightness(pixel) > Brightness(brightest)) brightest = pixel;
        if (box || pixel == ground) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    const double cover = Brightness(brightest) / 255.0;
    const bool inked = cover >= 0.6 && qAbs(brightest.red() - ink.red() * cover) <= 32 &&
                       qAbs(brightest.green() - ink.green() * cover) <= 32 &&
                       qAbs(brightest.blue() - ink.blue() * cover) <= 32;
    QVERIFY2(inked, qPrintable(QStringLiteral("the brightest pixel is ") + brightest.name()));
    if (box) return;
    QVERIFY2(left <= right, "no caption drawn");
    if (alignment == "left") QVERIFY2(left - place.left() <= 4, qPrintable(QString::number(left)));
    if (alignment == "centred") {
      const int off = (left + right + 1) / 2 - (place.left() + place.right() + 1) / 2;
      QVERIFY2(qAbs(off) <= 2, qPrintable(QStringLiteral("%1 off the centre").arg(off)));
    }
  }

  // No control covers another, and all are inside the window's client area. The captions over the
  // boxes and under the five cipher buttons are a pixel taller than the gap they stand in, so each
  // shares one row of pixels with its control; more than that is a control out of place.
  void noTwoControlsOverlap() {
    QList<const QWidget*> seen;
    for (const QWidget* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isVisible()) continue;
      QVERIFY2(QRect(0, 0, 535, 418).contains(control->geometry()),
               qPrintable(control->objectName()));
      for (const QWidget* other : seen) {
        const QRect shared = control->geometry() & other->geometry();
        QVERIFY2(
            shared.width() <= 1 || shared.height() <= 1,
            qPrintable(control->objectName() + QStringLiteral(" covers ") + other->objectName()));
      }
      seen << control;
    }
    QCOMPARE(seen.size(), 23);  // the hidden picture box aside
  }

  // The Tab key visits the boxes, Paste, Copy, the three letter-cipher buttons, the three
  // visible picture boxes and then the two RC4 buttons, as a screen reader announces them.
  void tabOrder() {
    const QStringList expected{
        QStringLiteral("Keyword:"),
        QStringLiteral("Input: (Enter the text to encipher/decipher here)"),
        QStringLiteral("Output:"),
        QStringLiteral("Paste"),
        QStringLiteral("Copy"),
        QStringLiteral("Encipher"),
        QStringLiteral("Decipher"),
        QStringLiteral("ROT13"),
        QStringLiteral("Turning globe"),
        QStringLiteral("Radar screen"),
        QStringLiteral("Scrolling hexadecimal digits"),
        QStringLiteral("RC4 Encipher"),
        QStringLiteral("RC4 Decipher"),
    };
    QStringList announced;
    for (const QWidget* control : TabCycle())
      announced << QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
                       ->text(QAccessible::Name);
    QCOMPARE(announced, expected);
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
    QTest::newRow("keyword box") << controls::kKeywordBox.name;
    QTest::newRow("input box") << controls::kInputBox.name;
    QTest::newRow("output box") << controls::kOutputBox.name;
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
    QVERIFY(shrunk.contains(controls::kRc4DecipherButton.name));
    QVERIFY(kept.contains(controls::kRot13Button.name));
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
    for (const char* name : {controls::kPasteCaption.name, controls::kCopyCaption.name}) {
      const auto* label = window_->findChild<QLabel*>(name);
      const QFontMetrics metrics(label->font());
      QVERIFY(metrics.horizontalAdvance(label->text()) > label->width());
      QVERIFY(2 * metrics.lineSpacing() <= label->height() + metrics.leading());
    }
  }

  void startUp() {
    auto* keyword = window_->findChild<QLineEdit*>(controls::kKeywordBox.name);
    QCOMPARE(QApplication::focusWidget(), keyword);
    QCOMPARE(keyword->text(), kPrompt);
    QCOMPARE(keyword->selectionStart(), 0);
    QCOMPARE(keyword->selectedText(), kPrompt);
    QCOMPARE(Box(controls::kInputBox.name)->text(), QString());
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QString());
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
    row("Enter in the keyword box presses no button", controls::kKeywordBox.name, Qt::Key_Return,
        false);
    row("keypad Enter in the keyword box neither", controls::kKeywordBox.name, Qt::Key_Enter,
        false);
    row("Escape in the keyword box presses nothing", controls::kKeywordBox.name, Qt::Key_Escape,
        false);
    row("Enter on a focused Encipher enciphers", controls::kEncipherButton.name, Qt::Key_Return,
        true);
    row("keypad Enter on it too", controls::kEncipherButton.name, Qt::Key_Enter, true);
    row("Space on it, as before", controls::kEncipherButton.name, Qt::Key_Space, true);
    row("Escape on it presses nothing", controls::kEncipherButton.name, Qt::Key_Escape, false);
    row("Enter on a focused Paste pastes", controls::kPasteButton.name, Qt::Key_Return, true);
    row("Enter on a focused RC4 Decipher, the last in the Tab order",
        controls::kRc4DecipherButton.name, Qt::Key_Return, true);
    row("Enter on a focused picture box presses nothing", controls::kRadarBox.name, Qt::Key_Return,
        false);
  }
  void keysOnAFocusedControl() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(bool, presses);
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    const auto prepare = [this] {
      Box(controls::kInputBox.name)->setText(QStringLiteral("6E 49 86 59 6D EB 38 74 "));
      Box(controls::kOutputBox.name)->setText(QString());
      QGuiApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
    };
    const auto boxes = [this] {
      return QStringList{window_->findChild<QLineEdit*>(controls::kKeywordBox.name)->text(),
                         Box(controls::kInputBox.name)->text(),
                         Box(controls::kOutputBox.name)->text()};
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
      window_->findChild<QLineEdit*>(controls::kKeywordBox.name)->setFocus();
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
      window_->findChild<QLineEdit*>(controls::kKeywordBox.name)->setFocus();
      QCOMPARE(picture->grab().toImage(), unfocused);
    }
  }

  void commands_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keyword");  // empty: the start-up prompt stays
    QTest::addColumn<QString>("input");    // typed into the input box
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* why, const char* button, const char* keyword, QString input,
                        QString expected) {
      QTest::newRow(why) << QString::fromLatin1(button) << QString::fromLatin1(keyword) << input
                         << expected;
    };
    // ZEBRA: cipher alphabet ZCINTYEDJOUBFKPVRGLQWAHMSX, worked out by hand from the grid.
    row("Encipher writes groups of five", controls::kEncipherButton.name, "zebra", "Hello World",
        "DTBBP HPGBN ");
    row("Encipher drops what is not A-Z, outside characters too", controls::kEncipherButton.name,
        "zebra", Q(u"He-llo, \u0101W\u00E9orld\u2603!"), "DTBBP HPGBN ");
    row("Decipher undoes it, blanks kept", controls::kDecipherButton.name, "zebra", "DTBBP HPGBN ",
        "HELLO WORLD ");
    row("Decipher drops outside characters", controls::kDecipherButton.name, "zebra",
        Q(u"DT\u0101BBP"), "HELLO");
    // The prompt's first six distinct letters ENTRAK: cipher alphabet EBIQYNCJSZTDLURFMVAGOWKHPX.
    row("the start-up prompt is a keyword", controls::kEncipherButton.name, "", "abc", "EBI");
    row("ROT13 upper-cases and turns", controls::kRot13Button.name, "", "abc", "NOP");
    row("ROT13 at the ends of the alphabet", controls::kRot13Button.name, "", "Mz N", "ZM A");
    row("ROT13 keeps set characters that are no A-Z", controls::kRot13Button.name, "",
        Q(u"\u00E9 1!"), Q(u"\u00C9 1!"));
    row("ROT13 passes outside characters through", controls::kRot13Button.name, "",
        Q(u"z\u0101\u2603"), Q(u"M\u0101\u2603"));
    // The RC4 outputs come from an independent RC4 implementation.
    row("RC4 Encipher", controls::kRc4EncipherButton.name, "Key12", "Hi there",
        "6E 49 86 59 6D EB 38 74 ");
    row("RC4 key: the first five letters or digits", controls::kRc4EncipherButton.name,
        "S-e c!r e t", "Attack at dawn", "14 24 6F 1C CF E5 57 13 C9 22 02 F6 D3 1F ");
    row("RC4 Encipher of nothing", controls::kRc4EncipherButton.name, "Key12", "", "");
    row("RC4 Decipher", controls::kRc4DecipherButton.name, "Key12", "6E 49 86 59 6D EB 38 74 ",
        "Hi there");
    row("RC4 Decipher skips outside characters", controls::kRc4DecipherButton.name, "Key12",
        Q(u"6E\u0101 49 86 59 6D EB 38 74 "), "Hi there");
  }
  void commands() {
    QFETCH(QString, button);
    QFETCH(QString, keyword);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    auto* keywordBox = window_->findChild<QLineEdit*>(controls::kKeywordBox.name);
    if (!keyword.isEmpty()) {
      keywordBox->selectAll();
      QTest::keyClicks(keywordBox, keyword);
    }
    const QString keywordText = keywordBox->text();
    Type(Box(controls::kInputBox.name), input);
    QCOMPARE(Box(controls::kInputBox.name)->text(), input);
    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("stale"));
    Click(button);
    QCOMPARE(Box(controls::kOutputBox.name)->text(), expected);
    Click(button);  // twice gives the same
    QCOMPARE(Box(controls::kOutputBox.name)->text(), expected);
    QCOMPARE(Box(controls::kInputBox.name)->text(), input);
    QCOMPARE(keywordBox->text(), keywordText);
    QVERIFY(messages_.isEmpty());
  }

  // Every code, CR LF and NUL included, through Paste, RC4 Encipher, Copy, Paste, RC4 Decipher
  // and Copy.
  void rc4RoundTripThroughTheClipboardIsExact() {
    const QString original = EveryCode() + Q(u"\r\n\0 end\r"sv);
    QGuiApplication::clipboard()->setText(original);
    Click(controls::kPasteButton.name);
    QCOMPARE(Box(controls::kInputBox.name)->text(), original);
    Click(controls::kRc4EncipherButton.name);
    QCOMPARE(Box(controls::kOutputBox.name)->text().size(), 3 * original.size());
    Click(controls::kCopyButton.name);
    Click(controls::kPasteButton.name);
    Click(controls::kRc4DecipherButton.name);
    Click(controls::kCopyButton.name);
    QCOMPARE(QGuiApplication::clipboard()->text(), original);
    QVERIFY(messages_.isEmpty());
  }

  void pasteReplacesTheWholeInputAndClearsTheOutput() {
    QTest::keyClicks(Box(controls::kInputBox.name), QStringLiteral("old text"));
    Box(controls::kInputBox.name)->selectAll();
    QTextCursor part = Box(controls::kInputBox.name)->textCursor();
    part.setPosition(1);
    part.setPosition(3, QTextCursor::KeepAnchor);
    Box(controls::kInputBox.name)->setTextCursor(part);
    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("out"));
    QGuiApplication::clipboard()->setText(QStringLiteral("new"));
    Click(controls::kPasteButton.name);
    QCOMPARE(Box(controls::kInputBox.name)->text(), QStringLiteral("new"));
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("new"));
  }

  void pasteOfTheSameTextClearsNothing() {
    QTest::keyClicks(Box(controls::kInputBox.name), QStringLiteral("same"));
    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("out"));
    QGuiApplication::clipboard()->setText(QStringLiteral("same"));
    Click(controls::kPasteButton.name);
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QStringLiteral("out"));
  }

  void pasteWithoutTextOnTheClipboardEmptiesTheInput() {
    QTest::keyClicks(Box(controls::kInputBox.name), QStringLiteral("in"));
    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("out"));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
    QGuiApplication::clipboard()->setMimeData(data);
    Click(controls::kPasteButton.name);
    QCOMPARE(Box(controls::kInputBox.name)->text(), QString());
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QString());
  }

  void copyTakesTheWholeOutputWithTheUsersEdits() {
    QTest::keyClicks(Box(controls::kInputBox.name), QStringLiteral("abc"));
    Click(controls::kRot13Button.name);
    QTest::keyClicks(Box(controls::kOutputBox.name),
                     QStringLiteral("!"));  // the caret is at the start
    QTextCursor part = Box(controls::kOutputBox.name)->textCursor();
    part.setPosition(1);
    part.setPosition(2, QTextCursor::KeepAnchor);
    Box(controls::kOutputBox.name)->setTextCursor(part);
    Click(controls::kCopyButton.name);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("!NOP"));
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QStringLiteral("!NOP"));
  }

  void copyOfAnEmptyOutputDropsTheOldClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("previous"));
    Click(controls::kCopyButton.name);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  void onlyAChangeOfTheInputClearsTheOutput() {
    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("out"));
    auto* keyword = window_->findChild<QLineEdit*>(controls::kKeywordBox.name);
    QTest::keyClicks(keyword, QStringLiteral("k"));
    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("!"));
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QStringLiteral("out!"));
    QTest::keyClicks(Box(controls::kInputBox.name), QStringLiteral("x"));
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QString());

    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("out"));
    QTest::keyClick(Box(controls::kInputBox.name), Qt::Key_Backspace);
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QString());

    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("out"));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(Box(controls::kInputBox.name), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QString());
  }

  void warnings_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("expected");
    const QString hexWarning = QStringLiteral("Vantrel|Error in Hex string! (4 )");
    QTest::newRow("Encipher: four distinct letters")
        << controls::kEncipherButton.name << "abcd dcba"
        << "text" << QStringList{kKeywordWarning};
    QTest::newRow("Decipher: an empty keyword") << controls::kDecipherButton.name << ""
                                                << "text" << QStringList{kKeywordWarning};
    QTest::newRow("letter ciphers count distinct letters only")
        << controls::kEncipherButton.name << "aaaaa11111"
        << "text" << QStringList{kKeywordWarning};
    QTest::newRow("RC4 Encipher: four letters or digits")
        << controls::kRc4EncipherButton.name << "a-b c!d"
        << "text" << QStringList{kKeywordWarning};
    QTest::newRow("RC4 Encipher: the keyword is checked before the input")
        << controls::kRc4EncipherButton.name << "abcd" << Q(u"\u0101")
        << QStringList{kKeywordWarning};
    QTest::newRow("RC4 Decipher: hex message first, then the keyword warning")
        << controls::kRc4DecipherButton.name << "ab"
        << "4F 4 " << QStringList{hexWarning, kKeywordWarning};
  }
  // The keyword warning stops the command and keeps everything the user typed.
  void warnings() {
    QFETCH(QString, button);
    QFETCH(QString, keyword);
    QFETCH(QString, input);
    QFETCH(QStringList, expected);
    auto* keywordBox = window_->findChild<QLineEdit*>(controls::kKeywordBox.name);
    keywordBox->setText(keyword);
    Type(Box(controls::kInputBox.name), input);
    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("kept"));
    Click(button);
    QCOMPARE(messages_, expected);
    QCOMPARE(Box(controls::kInputBox.name)->text(), input);
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QStringLiteral("kept"));
    QCOMPARE(keywordBox->text(), keyword);
    QCOMPARE(QApplication::focusWidget(), keywordBox);
    QVERIFY(window_->isVisible());
  }

  void hexWarningLetsTheCommandGoOn() {
    window_->findChild<QLineEdit*>(controls::kKeywordBox.name)->setText(QStringLiteral("Key12"));
    QTest::keyClicks(Box(controls::kInputBox.name), QStringLiteral("6E 4 "));
    Click(controls::kRc4DecipherButton.name);
    QCOMPARE(messages_, QStringList{QStringLiteral("Vantrel|Error in Hex string! (4 )")});
    // 6E gives back the "H" of "Hi there"; code 0 takes the key stream byte 0x49 ^ 'i', a blank.
    QCOMPARE(Box(controls::kOutputBox.name)->text(), Q(u"H "));
  }

  void rc4EncipherRefusesCharactersOutsideTheSet() {
    window_->findChild<QLineEdit*>(controls::kKeywordBox.name)->setText(QStringLiteral("Key12"));
    QGuiApplication::clipboard()->setText(Q(u"na\u00EFve \u0101\u03A9\u0101\u200B\U0001F600"));
    Click(controls::kPasteButton.name);
    QTest::keyClicks(Box(controls::kOutputBox.name), QStringLiteral("kept"));
    Click(controls::kRc4EncipherButton.name);
    QCOMPARE(messages_.size(), 1);
    const QString message = messages_.front();
    QVERIFY2(message.startsWith(QStringLiteral("Vantrel|")), qPrintable(message));
    // Each named once, in order; the invisible one by its code alone.
    QVERIFY2(message.contains(Q(u"\"\u0101\" (U+0101), \"\u03A9\" (U+03A9), U+200B, "
                                u"\"\U0001F600\" (U+1F600).")),
             qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("U+00EF")));
    QCOMPARE(Box(controls::kOutputBox.name)->text(), QStringLiteral("kept"));
  }

  void rc4EncipherNamesTenOutsideCharactersAtMost() {
    window_->findChild<QLineEdit*>(controls::kKeywordBox.name)->setText(QStringLiteral("Key12"));
    QString greek;
    for (char16_t c = 0x3B1; c < 0x3B1 + 12; ++c) greek += QChar(c);
    Type(Box(controls::kInputBox.name), greek);
    Click(controls::kRc4EncipherButton.name);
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
    // By their layout number: the hidden one first, then the three that animate.
    const controls::Control* numbered[] = {&controls::kBackgroundBox, &controls::kGlobeBox,
                                           &controls::kRadarBox, &controls::kHexDigitsBox};
    for (int number = 1; number <= 4; ++number) {
      QCOMPARE(window_->Picture(number)->objectName(),
               QString::fromLatin1(numbered[number - 1]->name));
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

  // The controls the Tab key visits from the keyword box until it comes back there.
  QList<QWidget*> TabCycle() {
    auto* start = window_->findChild<QWidget*>(controls::kKeywordBox.name);
    start->setFocus();
    QList<QWidget*> cycle{start};
    for (int n = 0; n < 30; ++n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = QApplication::focusWidget();
      if (now == start) return cycle;
      cycle << now;
    }
    return {};
  }

  std::unique_ptr<vantrel::Vantrel> owned_;
  vantrel::Vantrel* window_ = nullptr;
  QStringList messages_;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
