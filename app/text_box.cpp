// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/text_box.h"

#include <malloc.h>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "app/clipboard_text.h"

namespace vantrel {
namespace {

// Qt lays a paragraph out whole: in time that grows with the square of its longest word, and with
// shaping that gives up at some 80 million characters and crashes at 150 million. So a long line
// is shown as several paragraphs: past kLongLine characters its next blank is shown as a paragraph
// break, and a word of kLongestWord characters is followed by a break in place of its next
// character, though that character then goes unseen. The word bound is where Qt's wrapping takes
// about 0.1 s per 1 MB of text without blanks (at 64 Ki it took 1.7 s).
constexpr qsizetype kLongLine = qsizetype{1} << 15;
constexpr qsizetype kLongestWord = qsizetype{1} << 13;

// The undo and redo steps hold at most this many characters together; the oldest steps go first.
// One paste of more than that cannot be undone, so that repeating it cannot pile up copies.
constexpr qsizetype kHistoryBound = qsizetype{1} << 24;

constexpr char16_t kZeroWidthSpace = 0x200B;
constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kCarriageReturnPicture = 0x240D;
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kReplacement = 0xFFFD;

// What the document shows for an exact character followed by `next`: itself wherever the document
// keeps it as it is. LF is kept too: the document stores it as a paragraph separator.
char16_t DisplayOf(char16_t c, char16_t next) {
  if (c == u'\n' || c == u'\t') return c;
  // CR LF looks like one line break; a lone CR is seen.
  if (c == u'\r') return next == u'\n' ? kZeroWidthSpace : kCarriageReturnPicture;
  if (c < 0x20) return static_cast<char16_t>(kControlPictures + c);
  if (c == 0x7F) return kDeletePicture;
  // C1 controls have no pictures; the others are paragraph, line, frame and object markers.
  if ((c >= 0x80 && c <= 0x9F) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
      c == 0xFDD0 || c == 0xFDD1 || c == QChar::ObjectReplacementCharacter) {
    return kReplacement;
  }
  return c;
}

// Whether the line being shown, `line` characters so far and the last `word` of them without a
// blank, breaks at text[n]. Never just before a line break, where a break would leave an empty
// paragraph, nor inside a surrogate pair.
bool BreaksAt(QStringView text, qsizetype n, qsizetype line, qsizetype word) {
  if (text[n] == u'\n' || n + 1 >= text.size() || text[n + 1] == u'\n') return false;
  if (line >= kLongLine && text[n] == u' ') return true;
  return word >= kLongestWord && !text[n].isSurrogate();
}

// Inserts the display form of exact text at the cursor, which may stand some characters into a
// shown line: the same length, built in one pass and inserted whole in one format. Whole, because
// the document's buffer, grown piece by piece, would keep up to twice the room it needs.
void InsertDisplay(QTextCursor& cursor, QStringView text) {
  qsizetype line = cursor.positionInBlock();
  qsizetype word = 0;  // the text before the cursor is not looked at: a word starts here
  QString shown(text.size(), Qt::Uninitialized);
  for (qsizetype n = 0; n < text.size(); ++n) {
    const char16_t c = text[n].unicode();
    const bool breaks = BreaksAt(text, n, line, word);
    line = c == u'\n' || breaks ? 0 : line + 1;
    word = c == u'\n' || c == u' ' || breaks ? 0 : word + 1;
    const char16_t next = n + 1 < text.size() ? text[n + 1].unicode() : char16_t{0};
    shown[n] = breaks ? QChar(QChar::ParagraphSeparator) : QChar(DisplayOf(c, next));
  }
  cursor.insertText(shown, QTextCharFormat());
}

// Whether typed text holds a character the document would not keep as it is: those go in as
// stand-ins, like pasted ones.
bool NeedsStandIns(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() >= 0x20 && DisplayOf(c.unicode(), 0) != c.unicode();
  });
}

// Text a key or an input method puts in: printable characters, as Qt takes them, and no shortcut.
bool IsTypedText(const QString& text, Qt::KeyboardModifiers modifiers) {
  if (text.isEmpty() || (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.isPrint() || c.category() == QChar::Other_Format || c.isSurrogate() ||
           c.category() == QChar::Other_PrivateUse;
  });
}

// What the user typed into the document's positions [from, from + length): the characters
// themselves, and line breaks, whether Enter made a paragraph or Shift+Enter a line separator.
QString TypedText(const QTextDocument& document, int from, int length) {
  QString typed(length, Qt::Uninitialized);
  for (int n = 0; n < length; ++n) {
    const QChar c = document.characterAt(from + n);
    const bool lineBreak = c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    typed[n] = lineBreak ? QChar(u'\n') : c;
  }
  return typed;
}

}  // namespace

// While a key or an input method edits the document: where the edit begins, the selection's start.
// Only an edit that puts text in is marked: one that takes text away needs no marking.
struct TextBox::TypingFrom {
  TypingFrom(TextBox& box, bool inserts, qsizetype before = 0)
      : box_(box), outer_(box.typingFrom_) {
    if (inserts)
      box.typingFrom_ = std::max<qsizetype>(0, box.textCursor().selectionStart() - before);
  }
  ~TypingFrom() { box_.typingFrom_ = outer_; }
  TypingFrom(const TypingFrom&) = delete;
  TypingFrom& operator=(const TypingFrom&) = delete;
  TextBox& box_;
  qsizetype outer_;
};

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  // The boxes' texts, displays and the commands' results are large blocks that come and go: each
  // gets pages of its own and gives them back when freed, instead of the heap growing with pieces
  // too small for the next one. The heap's own threshold would rise past them as they are freed.
  static const bool largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
  (void)largeBlocksMapped;
  // The box keeps its own history of the exact text; the document's would hold a second copy.
  document()->setUndoRedoEnabled(false);
  connect(document(), &QTextDocument::contentsChange, this, &TextBox::OnContentsChange);
}

void TextBox::setText(const QString& given) {
  const QString text = given;  // shares its characters; `given` may be the box's own text
  const bool same = text == exact_;
  if (same && !released_) return;
  released_ = false;
  held_ = 0;
  undo_.clear();
  redo_.clear();
  Replace(0, exact_.size(), text);
  // The old text's memory goes back to the system, so that the next large text finds room in one
  // piece instead of adding to pieces of the old that are too small to hold it.
  malloc_trim(0);
  moveCursor(QTextCursor::Start);
  if (!same) emit changed();
}

void TextBox::ReleaseDisplay() {
  if (released_ || exact_.isEmpty()) return;
  released_ = true;
  replacing_ = true;
  document()->clear();
  replacing_ = false;
  malloc_trim(0);
}

void TextBox::Replace(qsizetype position, qsizetype length, const QString& exact) {
  replacing_ = true;
  // A whole replacement lets the old text and display go first, so that they are not held beside
  // the new ones; clearing the document also empties the buffer it would keep the old display in.
  if (position == 0 && length == exact_.size()) {
    exact_.clear();
    document()->clear();
    length = 0;
  }
  QTextCursor cursor(document());
  cursor.setPosition(static_cast<int>(position));
  cursor.setPosition(static_cast<int>(position + length), QTextCursor::KeepAnchor);
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  InsertDisplay(cursor, exact);
  cursor.endEditBlock();
  replacing_ = false;
  if (exact_.isEmpty()) {
    exact_ = exact;
  } else {
    exact_.replace(position, length, exact);
  }
  ShowCrAt(position - 1);
  ShowCrAt(position + exact.size() - 1);
  setTextCursor(cursor);
}

// A CR is shown by one stand-in before LF and another elsewhere: an edit next to it may call for
// the other one.
void TextBox::ShowCrAt(qsizetype position) {
  if (position < 0 || position >= exact_.size() || exact_[position] != u'\r') return;
  const char16_t next = position + 1 < exact_.size() ? exact_[position + 1].unicode() : 0;
  const QChar wanted(DisplayOf(u'\r', next));
  const QChar shown = document()->characterAt(static_cast<int>(position));
  if (shown == wanted || (shown != kZeroWidthSpace && shown != kCarriageReturnPicture)) return;
  QTextCursor cursor(document());
  cursor.setPosition(static_cast<int>(position));
  cursor.setPosition(static_cast<int>(position + 1), QTextCursor::KeepAnchor);
  // The caret stays where it was, though the document moves carets at the place of an insertion.
  const QTextCursor caret = textCursor();
  const int anchor = caret.anchor();
  const int at = caret.position();
  const bool replacing = replacing_;
  replacing_ = true;
  cursor.insertText(QString(wanted), QTextCharFormat());
  replacing_ = replacing;
  if (textCursor().anchor() != anchor || textCursor().position() != at) {
    QTextCursor restored = textCursor();
    restored.setPosition(anchor);
    restored.setPosition(at, QTextCursor::KeepAnchor);
    setTextCursor(restored);
  }
}

void TextBox::Record(Edit edit) {
  for (const Edit& step : redo_) held_ -= step.removed.size() + step.added.size();
  redo_.clear();
  held_ += edit.removed.size() + edit.added.size();
  Edit* last = undo_.empty() ? nullptr : &undo_.back();
  if (last && edit.typed && last->typed && last->removed.isEmpty() && edit.removed.isEmpty() &&
      edit.position == last->position + last->added.size()) {
    last->added += edit.added;
  } else {
    undo_.push_back(std::move(edit));
  }
  while (held_ > kHistoryBound && !undo_.empty()) {
    held_ -= undo_.front().removed.size() + undo_.front().added.size();
    undo_.pop_front();
  }
}

void TextBox::Apply(std::deque<Edit>& from, std::deque<Edit>& to, bool undoing) {
  if (from.empty()) return;
  Edit edit = std::move(from.back());
  from.pop_back();
  const QString& gone = undoing ? edit.added : edit.removed;
  const QString& back = undoing ? edit.removed : edit.added;
  Replace(edit.position, gone.size(), back);
  to.push_back(std::move(edit));
  ensureCursorVisible();
  emit changed();
}

void TextBox::Undo() { Apply(undo_, redo_, true); }

void TextBox::Redo() { Apply(redo_, undo_, false); }

void TextBox::InsertTyped(const QString& typed, bool pasted) {
  const QTextCursor cursor = textCursor();
  const qsizetype start = cursor.selectionStart();
  const qsizetype length = cursor.selectionEnd() - start;
  Edit edit{start, exact_.mid(start, length), typed, length == 0 && !pasted};
  Replace(start, length, typed);
  Record(std::move(edit));
  ensureCursorVisible();
  emit changed();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    Undo();
  } else if (event->matches(QKeySequence::Redo)) {
    Redo();
  } else if (!isReadOnly() && IsTypedText(event->text(), event->modifiers()) &&
             NeedsStandIns(event->text())) {
    InsertTyped(event->text(), false);
  } else {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const TypingFrom typing(*this, enter || IsTypedText(event->text(), event->modifiers()));
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  event->accept();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString& commit = event->commitString();
  if (!isReadOnly() && event->preeditString().isEmpty() && event->replacementLength() == 0 &&
      IsTypedText(commit, {}) && NeedsStandIns(commit)) {
    InsertTyped(commit, false);
    event->accept();
    return;
  }
  // An input method may replace text before the caret.
  const TypingFrom typing(*this, !commit.isEmpty(), std::max(0, -event->replacementStart()));
  QPlainTextEdit::inputMethodEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  // The document keeps no history: the menu's undo and redo are the box's.
  for (QAction* action : menu->actions()) {
    const QString name = action->objectName();
    const bool undo = name == QLatin1String("edit-undo");
    if (!undo && name != QLatin1String("edit-redo")) continue;
    action->disconnect();
    action->setEnabled(undo ? CanUndo() : CanRedo());
    connect(action, &QAction::triggered, this, undo ? &TextBox::Undo : &TextBox::Redo);
  }
  menu->exec(event->globalPos());
  delete menu;
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  // The clipboard's own text comes exactly; a drop brings its text as Qt reads it.
  const bool clipboard = source == QGuiApplication::clipboard()->mimeData();
  InsertTyped(clipboard ? ClipboardText() : source->text(), true);
}

QMimeData* TextBox::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto* data = new QMimeData;
  data->setText(
      exact_.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()));
  return data;
}

void TextBox::OnContentsChange(int position, int removed, int added) {
  if (replacing_) return;
  const QTextDocument& doc = *document();
  const int length = doc.characterCount() - 1;  // less the paragraph separator that ends it
  // The reported counts may take in that last separator, and the range may reach over characters
  // that did not change (an input method marks its whole paragraph changed); the document's
  // length settles how much of the exact text goes.
  added = std::clamp(added, 0, std::max(0, length - position));
  removed = static_cast<int>(exact_.size()) - (length - added);
  if (position < 0 || removed < 0 || position + removed > exact_.size()) {
    position = 0;  // not a change the box can follow: the whole text is looked at
    removed = static_cast<int>(exact_.size());
    added = length;
  }
  qsizetype from = position;
  qsizetype oldEnd = position + removed;
  qsizetype newEnd = position + added;
  // Whether the document still shows the exact character at `at` as it did.
  const auto unchanged = [&](qsizetype shownAt, qsizetype at) {
    const QChar shown = doc.characterAt(static_cast<int>(shownAt));
    if (shown == QChar::ParagraphSeparator) return true;  // LF, or a long line's break
    const char16_t next = at + 1 < exact_.size() ? exact_[at + 1].unicode() : char16_t{0};
    return shown == QChar(DisplayOf(exact_[at].unicode(), next));
  };
  if (typingFrom_ >= 0) {
    // Typing: before where it began and after the caret are the old characters; between them is
    // what was typed, each character itself, though it look like a stand-in.
    const qsizetype before = std::clamp(typingFrom_ - from, qsizetype{0}, qsizetype{removed});
    from += std::min<qsizetype>(before, added);
    const qsizetype caret = std::max<qsizetype>(from, textCursor().position());
    while (newEnd > caret && oldEnd > from && unchanged(newEnd - 1, oldEnd - 1)) {
      --newEnd;
      --oldEnd;
    }
  } else {
    while (from < newEnd && from < oldEnd && unchanged(from, from)) ++from;
    while (newEnd > from && oldEnd > from && unchanged(newEnd - 1, oldEnd - 1)) {
      --newEnd;
      --oldEnd;
    }
  }
  QString middle = TypedText(doc, static_cast<int>(from), static_cast<int>(newEnd - from));
  if (QStringView(exact_).sliced(from, oldEnd - from) == middle) return;
  const bool typed = oldEnd == from && middle.size() == 1;
  Record({from, exact_.mid(from, oldEnd - from), middle, typed});
  exact_.replace(from, oldEnd - from, middle);
  ShowCrAt(from - 1);
  ShowCrAt(from + middle.size() - 1);
  emit changed();
}

}  // namespace vantrel
