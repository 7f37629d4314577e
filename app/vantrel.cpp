#include "app/vantrel.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/accessibility.h"
#include "app/animation/emblem_animation.h"
#include "app/animation/window_icon.h"
#include "app/background/background_path.h"
#include "app/background/tile_picture.h"
#include "app/caption_font.h"
#include "app/clipboard_text.h"
#include "app/frame_centring.h"
#include "app/keyword_box.h"
#include "app/picture_box.h"
#include "app/text_box.h"
#include "app/window_placement.h"

namespace vantrel {
namespace {

constexpr QSize kClientArea(535, 418);

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kCyan = qRgb(0, 255, 255);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);

constexpr char kPrompt[] = "Enter a keyword containing at least 5 unique letters.";

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

struct LabelPlace {
  const char* name;
  const char* caption;
  QRect place;
  QRgb colour;
  Qt::Alignment alignment;
};

constexpr LabelPlace kLabels[] = {
    {"Label6", "Keyword:", {8, 16, 433, 17}, kCyan, kLeft},
    {"Label5", "Input: (Enter the text to encipher/decipher here)", {8, 72, 433, 17}, kCyan, kLeft},
    {"Label4", "Output:", {8, 280, 433, 17}, kCyan, kLeft},
    {"Label1", "From Clipboard", {464, 136, 57, 33}, kCyan, kCentred},
    {"Label2", "To Clipboard", {464, 344, 57, 33}, kCyan, kCentred},
    {"Label3", "Using Keyword", {8, 248, 81, 17}, kYellow, kCentred},
    {"Label7", "Using Keyword", {96, 248, 81, 17}, kYellow, kCentred},
    {"Label8", "(No Keyword)", {184, 248, 81, 17}, kRed, kCentred},
    {"Label9", "With Keyword", {272, 248, 81, 17}, kGreen, kCentred},
    {"Label10", "With Keyword", {360, 248, 81, 17}, kGreen, kCentred},
};

struct ButtonPlace {
  const char* name;
  const char* caption;
  QRect place;
  void (Vantrel::*command)();
};

// Picture1 is hidden and has no border; the other three keep the platform's look.
constexpr QRect kPictures[] = {
    {96, 264, 81, 25}, {464, 384, 57, 25}, {456, 8, 65, 65}, {456, 216, 65, 33}};

// The platform's palette with every role marked as set, so that a control given it takes none of
// the black window's roles: frames and scroll bars keep the platform's look.
QPalette PlatformPalette() {
  QPalette palette = QGuiApplication::palette();
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(g, r, palette.brush(g, r));
    }
  }
  return palette;
}

void Colour(QWidget& widget, QPalette::ColorRole ground, QRgb groundColour, QPalette::ColorRole ink,
            QRgb inkColour) {
  QPalette palette = PlatformPalette();
  palette.setColor(ground, groundColour);
  palette.setColor(ink, inkColour);
  widget.setPalette(palette);
}

template <typename Control>
Control* Place(QWidget* parent, const char* name, const QRect& place) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  return control;
}

TextBox* MultiLineBox(QWidget* parent, const char* name, const QRect& place) {
  auto* box = Place<TextBox>(parent, name, place);
  Colour(*box, QPalette::Base, kBlack, QPalette::Text, kGreen);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setTabChangesFocus(true);  // Tab moves on through the window, as in the keyword box
  return box;
}

}  // namespace

Vantrel::Vantrel(ShowMessage showMessage, QWidget* parent)
    : QWidget(parent), showMessage_(std::move(showMessage)) {
  if (!showMessage_) {
    showMessage_ = [this](const Message& message) { ShowMessageBox(this, message); };
  }
  setObjectName(QStringLiteral("Vantrel"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBlack);
  setPalette(palette);
  setAutoFillBackground(true);

  keywordBox_ = Place<KeywordBox>(this, "Text3", {8, 32, 433, 25});
  Colour(*keywordBox_, QPalette::Base, kBlack, QPalette::Text, kGreen);
  inputBox_ = MultiLineBox(this, "Text1", {8, 88, 433, 121});
  outputBox_ = MultiLineBox(this, "Text2", {8, 296, 433, 113});

  const ButtonPlace buttons[] = {
      {"Command1", "Paste", {472, 88, 41, 41}, &Vantrel::Paste},
      {"Command2", "Copy", {472, 296, 41, 41}, &Vantrel::Copy},
      {"Command3", "Encipher", {8, 216, 81, 33}, &Vantrel::Encipher},
      {"Command4", "Decipher", {96, 216, 81, 33}, &Vantrel::Decipher},
      {"Command5", "ROT13", {184, 216, 81, 33}, &Vantrel::Rot13},
      {"RC4Encipher", "RC4 Encipher", {272, 216, 81, 33}, &Vantrel::RC4Encipher},
      {"RC4Decipher", "RC4 Decipher", {360, 216, 81, 33}, &Vantrel::RC4Decipher},
  };
  setTabOrder(keywordBox_, inputBox_);
  setTabOrder(inputBox_, outputBox_);
  QWidget* previous = outputBox_;
  const auto follow = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  const auto addButton = [&](const ButtonPlace& button) {
    auto* control = Place<QPushButton>(this, button.name, button.place);
    control->setText(QString::fromLatin1(button.caption));
    // No default button, so Enter in a box and Escape press nothing; a focused button is pressed
    // by Enter as by Space, which auto-default means outside a dialog.
    control->setAutoDefault(true);
    control->setDefault(false);
    control->setFocusPolicy(Qt::StrongFocus);
    connect(control, &QPushButton::clicked, this, button.command);
    follow(control);
  };
  // The three visible picture boxes come between ROT13 and RC4 Encipher in the focus order.
  constexpr std::size_t kBeforePictures = 5;
  for (std::size_t n = 0; n < kBeforePictures; ++n) addButton(buttons[n]);
  for (std::size_t n = 0; n < pictures_.size(); ++n) {
    auto* picture = Place<PictureBox>(this, "", kPictures[n]);
    picture->setObjectName(QStringLiteral("Picture%1").arg(n + 1));
    picture->setAutoFillBackground(true);
    pictures_[n] = picture;
    if (n == 0) {
      picture->setPalette(palette);
      picture->hide();
      continue;
    }
    picture->setPalette(PlatformPalette());
    picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picture->setFocusPolicy(Qt::StrongFocus);
    follow(picture);
  }
  for (std::size_t n = kBeforePictures; n < std::size(buttons); ++n) addButton(buttons[n]);

  for (const LabelPlace& place : kLabels) {
    auto* label = Place<QLabel>(this, place.name, place.place);
    label->setText(QString::fromLatin1(place.caption));
    label->setAlignment(place.alignment);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    Colour(*label, QPalette::Window, kBlack, QPalette::WindowText, place.colour);
  }
  DescribeControls(*this);

  // Captions too long for their control at the platform's size shrink; every box keeps it.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (!CaptionFits(*control, control->font())) control->setFont(CaptionFont(*control));
  }
  // On Wayland the compositor chooses where the window goes; asking for a place there is moot.
  if (CompositorPlacesWindows()) {
    resize(kClientArea);
  } else {
    setGeometry(CentredClientArea(screen()->availableGeometry(), kClientArea, {}));
    new FrameCentring(this);
  }

  connect(inputBox_, &TextBox::changed, outputBox_, [this] { outputBox_->setText(QString()); });

  // Start-up: the background is tiled before the window is first shown.
  setWindowIcon(ProgramIcon());
  const QString path = backgroundPath(QCoreApplication::applicationDirPath());
  SetBackground(QPixmap::fromImage(TilePicture(path).picture));
  if (!background_.isNull()) Picture(1)->SetPicture(background_);
  new EmblemAnimation(Picture(2), Picture(3), Picture(4), this);
  keywordBox_->insert(QString::fromLatin1(kPrompt));
  keywordBox_->selectAll();
  keywordBox_->setFocus();
}

PictureBox* Vantrel::Picture(int number) const { return pictures_.at(number - 1); }

void Vantrel::SetBackground(QPixmap background) {
  background_ = std::move(background);
  update();
}

void Vantrel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintTiles(painter, event->rect(), background_);
}

void Vantrel::Paste() { inputBox_->setText(ClipboardText()); }

void Vantrel::Copy() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(outputBox_->text());
}

void Vantrel::Encipher() {
  outputBox_->ReleaseDisplay();
  Show(commands::Encipher(inputBox_->text(), keywordBox_->text()));
}

void Vantrel::Decipher() {
  outputBox_->ReleaseDisplay();
  Show(commands::Decipher(inputBox_->text(), keywordBox_->text()));
}

void Vantrel::Rot13() {
  outputBox_->ReleaseDisplay();
  Show(commands::Rot13(inputBox_->text()));
}

void Vantrel::RC4Encipher() {
  outputBox_->ReleaseDisplay();
  Show(commands::RC4Encipher(inputBox_->text(), keywordBox_->text()));
}

void Vantrel::RC4Decipher() {
  outputBox_->ReleaseDisplay();
  Show(commands::RC4Decipher(inputBox_->text(), keywordBox_->text()));
}

// The output box's display was let go while the command ran, so that a large old output is not
// held beside the new one: it shows the old text again under a message, and then the new text.
void Vantrel::Show(const commands::Outcome& outcome) {
  if (!outcome.messages.empty() || !outcome.output) outputBox_->setText(outputBox_->text());
  for (const Message& message : outcome.messages) showMessage_(message);
  if (outcome.output) outputBox_->setText(*outcome.output);
  // The sound form of the keyword warning: the command stops and the user fixes the keyword.
  if (outcome.keywordRejected) keywordBox_->setFocus();
}

}  // namespace vantrel
