// A multi-line text box that holds its text exactly. QTextDocument turns "\r" into a paragraph
// break and hands U+00A0 back as a blank, so the box keeps the exact text itself and shows a
// display form of the same length, one display character per exact character: control characters as
// their control pictures, CR as a zero-width space, the characters the document treats as
// structure as U+FFFD, and a very long line broken into several, mostly at blanks. Read the text
// with text(), never with toPlainText().
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace vantrel {

class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  const QString& text() const { return exact_; }
  // Replaces the whole text, clearing the undo history; changes nothing when the text is the same.
  void setText(const QString& text);

 signals:
  // The exact text differs from what it was, whether the user or the program changed it.
  void changed();

 protected:
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void OnContentsChange(int position, int removed, int added);

  QString exact_;
  bool replacing_ = false;  // setText is at work and sets exact_ itself
};

}  // namespace vantrel
