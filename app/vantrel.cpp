// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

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
#include <algorithm>
#include <array>
#include <vector>

#include "app/accessibility.h"
#include "app/animation/emblem_animation.h"
#include "app/animation/window_icon.h"
#include "app/background/background_path.h"
#include "app/background/tile_picture.h"
#include "app/caption_font.h"
#include "app/clipboard_text.h"
#include "app/controls.h"
#include "app/frame_centring.h"
#include "app/keyword_box.h"
#include "app/picture_box.h"
#include "app/text_box.h"
#include "app/window_placement.h"

namespace vantrel {
namespace {

using controls::Control;

constexpr QSize kClientArea(535, 418);

constexpr char kPrompt[] = "Enter a keyword containing at least 5 unique letters.";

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

// The row's colours on the given roles; a colour the row leaves open keeps the platform's.
void Colour(QWidget& widget, const Control& row, QPalette::ColorRole ground,
            QPalette::ColorRole ink) {
  QPalette palette = PlatformPalette();
  if (row.ground) palette.setColor(ground, *row.ground);
  if (row.ink) palette.setColor(ink, *row.ink);
  widget.setPalette(palette);
}

template <typename Widget>
Widget* Place(QWidget* parent, const Control& row) {
  auto* control = new Widget(parent);
  control->setObjectName(QString::fromLatin1(row.name));
  control->setGeometry(row.place);
  return control;
}

KeywordBox* KeywordBoxAt(QWidget* parent, const Control& row) {
  auto* box = Place<KeywordBox>(parent, row);
  Colour(*box, row, QPalette::Base, QPalette::Text);
  return box;
}

TextBox* MultiLineBox(QWidget* parent, const Control& row) {
  auto* box = Place<TextBox>(parent, row);
  Colour(*box, row, QPalette::Base, QPalette::Text);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setTabChangesFocus(true);  // Tab moves on through the window, as in the keyword box
  return box;
}

QPushButton* CommandButton(QWidget* parent, const Control& row) {
  auto* button = Place<QPushButton>(parent, row);
  button->setText(QString::fromLatin1(row.caption));
  // No default button, so Enter in a box and Escape press nothing; a focused button is pressed
  // by Enter as by Space, which auto-default means outside a dialog.
  button->setAutoDefault(true);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

PictureBox* PictureBoxAt(QWidget* parent, const Control& row) {
  auto* picture = Place<PictureBox>(parent, row);
  picture->setAutoFillBackground(true);
  Colour(*picture, row, QPalette::Window, QPalette::WindowText);
  if (row.kind == controls::Kind::HiddenPicture) {
    picture->hide();
    return picture;
  }
  picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  picture->setFocusPolicy(Qt::StrongFocus);
  return picture;
}

QLabel* CaptionLabel(QWidget* parent, const Control& row) {
  auto* label = Place<QLabel>(parent, row);
  label->setText(QString::fromLatin1(row.caption));
  label->setAlignment(row.alignment);
  label->setWordWrap(true);
  label->setAutoFillBackground(true);
  Colour(*label, row, QPalette::Window, QPalette::WindowText);
  return label;
}

// The Tab key visits the controls that take the focus in the order of their tab indexes.
void ChainTabOrder(QWidget& window) {
  std::vector<const Control*> rows;
  for (const Control* row : controls::kOnWindow)
    if (controls::TakesFocus(*row)) rows.push_back(row);
  std::ranges::sort(rows, {}, &Control::tabIndex);
  QWidget* previous = nullptr;
  for (const Control* row : rows) {
    auto* next = window.findChild<QWidget*>(QString::fromLatin1(row->name));
    if (previous != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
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
  palette.setColor(QPalette::Window, controls::kBlack);
  setPalette(palette);
  setAutoFillBackground(true);

  // In the order of controls::kOnWindow, which is also how they stack.
  keywordBox_ = KeywordBoxAt(this, controls::kKeywordBox);
  inputBox_ = MultiLineBox(this, controls::kInputBox);
  outputBox_ = MultiLineBox(this, controls::kOutputBox);
  pasteButton_ = CommandButton(this, controls::kPasteButton);
  copyButton_ = CommandButton(this, controls::kCopyButton);
  encipherButton_ = CommandButton(this, controls::kEncipherButton);
  decipherButton_ = CommandButton(this, controls::kDecipherButton);
  rot13Button_ = CommandButton(this, controls::kRot13Button);
  backgroundBox_ = PictureBoxAt(this, controls::kBackgroundBox);
  globeBox_ = PictureBoxAt(this, controls::kGlobeBox);
  radarBox_ = PictureBoxAt(this, controls::kRadarBox);
  hexDigitsBox_ = PictureBoxAt(this, controls::kHexDigitsBox);
  rc4EncipherButton_ = CommandButton(this, controls::kRc4EncipherButton);
  rc4DecipherButton_ = CommandButton(this, controls::kRc4DecipherButton);
  keywordCaption_ = CaptionLabel(this, controls::kKeywordCaption);
  inputCaption_ = CaptionLabel(this, controls::kInputCaption);
  outputCaption_ = CaptionLabel(this, controls::kOutputCaption);
  pasteCaption_ = CaptionLabel(this, controls::kPasteCaption);
  copyCaption_ = CaptionLabel(this, controls::kCopyCaption);
  encipherCaption_ = CaptionLabel(this, controls::kEncipherCaption);
  decipherCaption_ = CaptionLabel(this, controls::kDecipherCaption);
  rot13Caption_ = CaptionLabel(this, controls::kRot13Caption);
  rc4EncipherCaption_ = CaptionLabel(this, controls::kRc4EncipherCaption);
  rc4DecipherCaption_ = CaptionLabel(this, controls::kRc4DecipherCaption);
  ChainTabOrder(*this);

  connect(pasteButton_, &QPushButton::clicked, this, &Vantrel::Paste);
  connect(copyButton_, &QPushButton::clicked, this, &Vantrel::Copy);
  connect(encipherButton_, &QPushButton::clicked, this, &Vantrel::Encipher);
  connect(decipherButton_, &QPushButton::clicked, this, &Vantrel::Decipher);
  connect(rot13Button_, &QPushButton::clicked, this, &Vantrel::Rot13);
  connect(rc4EncipherButton_, &QPushButton::clicked, this, &Vantrel::RC4Encipher);
  connect(rc4DecipherButton_, &QPushButton::clicked, this, &Vantrel::RC4Decipher);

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
  if (!background_.isNull()) backgroundBox_->SetPicture(background_);
  animation_ = new EmblemAnimation(globeBox_, radarBox_, hexDigitsBox_, this);
  keywordBox_->insert(QString::fromLatin1(kPrompt));
  keywordBox_->selectAll();
  keywordBox_->setFocus();
}

PictureBox* Vantrel::Picture(int number) const {
  const std::array pictures{backgroundBox_, globeBox_, radarBox_, hexDigitsBox_};
  return pictures.at(static_cast<std::size_t>(number - 1));
}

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

void Vantrel::Encipher() { RunOnTheBoxes(Command::kEncipher); }

void Vantrel::Decipher() { RunOnTheBoxes(Command::kDecipher); }

void Vantrel::Rot13() { RunOnTheBoxes(Command::kRot13); }

void Vantrel::RC4Encipher() { RunOnTheBoxes(Command::kRC4Encipher); }

void Vantrel::RC4Decipher() { RunOnTheBoxes(Command::kRC4Decipher); }

void Vantrel::RunOnTheBoxes(Command command) {
  outputBox_->ReleaseDisplay();
  ShowOutcome(commands::Run(command, inputBox_->text(), keywordBox_->text()));
}

// The output box's display was let go while the command ran, so that a large old output is not
// held beside the new one: it shows the old text again under a message, and then the new text.
void Vantrel::ShowOutcome(const commands::Outcome& outcome) {
  if (!outcome.messages.empty() || !outcome.output) outputBox_->setText(outputBox_->text());
  for (const Message& message : outcome.messages) showMessage_(message);
  if (outcome.output) outputBox_->setText(*outcome.output);
  // The sound form of the keyword warning: the command stops and the user fixes the keyword.
  if (outcome.keywordRejected) keywordBox_->setFocus();
}

}  // namespace vantrel
