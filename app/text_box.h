// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// A multi-line text box that holds its text exactly. QTextDocument turns "\r" into a paragraph
// break and hands U+00A0 back as a blank, so the box keeps the exact text itself and shows a
// display form of the same length, one display character per exact character: control characters as
// their control pictures (CR before LF as a zero-width space, so that CR LF looks like one break),
// the characters the document treats as structure as U+FFFD, and a very long line broken into
// several, mostly at blanks. The document holds nothing but that display form, in one format, so
// undo and redo are the box's own, on the exact text. Read the text with text(), never with
// toPlainText().
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <deque>

namespace vantrel {

class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  const QString& text() const { return exact_; }
  // Replaces the whole text, clearing the undo history; changes nothing when the text is the same
  // and shown.
  void setText(const QString& text);
  // Lets the display go, keeping the text, until the next setText shows one: a command about to
  // replace the text calls it, so that the old display is not held while the new text is made.
  void ReleaseDisplay();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();

 signals:
  // The exact text differs from what it was, whether the user or the program changed it.
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // One change of the exact text: at `position`, `removed` gave way to `added`.
  struct Edit {
    qsizetype position;
    QString removed;
    QString added;
    bool typed;  // a typed character, merged with the typing next to it into one undo step
  };

  void OnContentsChange(int position, int removed, int added);
  // Replaces the exact characters [position, position + length) with `exact`, in the text and
  // the display, and leaves the caret after it.
  void Replace(qsizetype position, qsizetype length, const QString& exact);
  void InsertTyped(const QString& typed, bool pasted);
  void Record(Edit edit);
  void ShowCrAt(qsizetype position);
  void Apply(std::deque<Edit>& from, std::deque<Edit>& to, bool undoing);

  struct TypingFrom;

  QString exact_;
  qsizetype typingFrom_ = -1;  // where a key's or input method's edit begins; -1 outside one
  bool replacing_ = false;     // the box edits the display itself and sets exact_ on its own
  bool released_ = false;      // the display is let go, the text kept
  std::deque<Edit> undo_;
  std::deque<Edit> redo_;
  qsizetype held_ = 0;  // characters held by the undo and redo steps together
};

}  // namespace vantrel
