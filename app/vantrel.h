// The program's one window: the keyword, input and output boxes, the seven command buttons, their
// labels and the four picture boxes, all at fixed places.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "app/commands.h"
#include "app/message.h"

class QLineEdit;

namespace vantrel {

class PictureBox;
class TextBox;

class Vantrel : public QWidget {
  Q_OBJECT

 public:
  // Messages go to `showMessage`; without one they appear in modal boxes over the window.
  explicit Vantrel(ShowMessage showMessage = {}, QWidget* parent = nullptr);

  // Picture1 (hidden, holds the background picture) to Picture4, by number.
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
  void Show(const commands::Outcome& outcome);

  ShowMessage showMessage_;
  QLineEdit* keywordBox_;  // Text3
  TextBox* inputBox_;      // Text1
  TextBox* outputBox_;     // Text2
  std::array<PictureBox*, 4> pictures_;
  QPixmap background_;
};

}  // namespace vantrel
