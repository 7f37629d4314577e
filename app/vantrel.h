// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The program's one window: the keyword, input and output boxes, the seven command buttons, their
// labels and the four picture boxes, all at fixed places.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "app/commands.h"
#include "app/message.h"

class QLabel;
class QPushButton;

namespace vantrel {

class EmblemAnimation;
class KeywordBox;
class PictureBox;
class TextBox;

class Vantrel : public QWidget {
  Q_OBJECT

 public:
  // Messages go to `showMessage`; without one they appear in modal boxes over the window.
  explicit Vantrel(ShowMessage showMessage = {}, QWidget* parent = nullptr);

  // The picture boxes by their layout number: 1 the hidden one that holds the background picture,
  // then the globe, the radar and the hexadecimal digits.
  PictureBox* Picture(int number) const;

  // The window's persistent drawing surface, painted under the controls from the top-left corner
  // of the client area; where it does not reach the window is black.
  const QPixmap& Background() const { return background_; }
  void SetBackground(QPixmap background);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Paste();
  void Copy();
  void Encipher();
  void Decipher();
  void Rot13();
  void RC4Encipher();
  void RC4Decipher();
  // One command on the boxes' text, the output box's display let go while it runs.
  void RunOnTheBoxes(Command command);
  void ShowOutcome(const commands::Outcome& outcome);

  ShowMessage showMessage_;
  KeywordBox* keywordBox_;
  TextBox* inputBox_;
  TextBox* outputBox_;
  QPushButton* pasteButton_;
  QPushButton* copyButton_;
  QPushButton* encipherButton_;
  QPushButton* decipherButton_;
  QPushButton* rot13Button_;
  QPushButton* rc4EncipherButton_;
  QPushButton* rc4DecipherButton_;
  QLabel* keywordCaption_;
  QLabel* inputCaption_;
  QLabel* outputCaption_;
  QLabel* pasteCaption_;
  QLabel* copyCaption_;
  QLabel* encipherCaption_;
  QLabel* decipherCaption_;
  QLabel* rot13Caption_;
  QLabel* rc4EncipherCaption_;
  QLabel* rc4DecipherCaption_;
  PictureBox* backgroundBox_;  // hidden: holds the background picture
  PictureBox* globeBox_;
  PictureBox* radarBox_;
  PictureBox* hexDigitsBox_;
  EmblemAnimation* animation_;
  QPixmap background_;
};

}  // namespace vantrel
