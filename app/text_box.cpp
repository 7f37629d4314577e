#include "app/text_box.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace vantrel {
namespace {

// A display character that stands for another carries that character in its format, so that undo,
// redo and drag and drop bring the exact character back along with the display one.
constexpr int kExactProperty = QTextFormat::UserProperty + 1;
// A paragraph break that stands for a character of a long line carries that character here.
constexpr int kBreakProperty = QTextFormat::UserProperty + 2;

// Qt lays a paragraph out whole: in time that grows with the square of its longest word, and with
// shaping that gives up at some 80 million characters and crashes at 150 million. So a long line
// is shown as several paragraphs: past kLongLine characters its next blank is shown as a paragraph
// break, and past kLongestLine characters without a blank, the next character is, though it then
// goes unseen.
constexpr qsizetype kLongLine = qsizetype{1} << 15;
constexpr qsizetype kLongestLine = qsizetype{1} << 16;

constexpr char16_t kZeroWidthSpace = 0x200B;
constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kReplacement = 0xFFFD;

// What the document shows for an exact character: itself wherever the document keeps it as it is.
// LF is kept too: the document stores it as a paragraph separator, which reads back as LF.
char16_t DisplayOf(char16_t c) {
  if (c == u'\n' || c == u'\t') return c;
  if (c == u'\r') return kZeroWidthSpace;  // invisible, so that CR LF looks like one line break
  if (c < 0x20) return static_cast<char16_t>(kControlPictures + c);
  if (c == 0x7F) return kDeletePicture;
  // C1 controls have no pictures; the others are paragraph, line, frame and object markers.
  if ((c >= 0x80 && c <= 0x9F) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
      c == 0xFDD0 || c == 0xFDD1 || c == QChar::ObjectReplacementCharacter) {
    return kReplacement;
  }
  return c;
}

bool MayStandForAnother(char16_t shown) {
  return shown == kZeroWidthSpace || shown == kReplacement ||
         (shown >= kControlPictures && shown <= kDeletePicture);
}

// Whether the line being shown, `length` characters so far, breaks at text[n]. Never just before a
// line break, where a break would leave an empty paragraph, nor inside a surrogate pair.
bool BreaksAt(QStringView text, qsizetype n, qsizetype length) {
  if (text[n] == u'\n' || n + 1 >= text.size() || text[n + 1] == u'\n') return false;
  if (length >= kLongLine && text[n] == u' ') return true;
  return length >= kLongestLine && !text[n].isSurrogate();
}

// Inserts exact text at the cursor, plain runs in one piece and each stand-in with its character.
void InsertExact(QTextCursor& cursor, QStringView text) {
  const QTextCharFormat plain;
  qsizetype runStart = 0;
  qsizetype lineLength = cursor.positionInBlock();
  for (qsizetype n = 0; n < text.size(); ++n) {
    const char16_t c = text[n].unicode();
    const bool breaks = BreaksAt(text, n, lineLength);
    lineLength = c == u'\n' || breaks ? 0 : lineLength + 1;
    const char16_t shown = breaks ? char16_t{QChar::ParagraphSeparator} : DisplayOf(c);
    if (shown == c) continue;
    if (n > runStart) cursor.insertText(text.sliced(runStart, n - runStart).toString(), plain);
    QTextCharFormat standIn;
    standIn.setProperty(breaks ? kBreakProperty : kExactProperty, static_cast<int>(c));
    cursor.insertText(QString(QChar(shown)), standIn);
    runStart = n + 1;
  }
  if (text.size() > runStart) cursor.insertText(text.sliced(runStart).toString(), plain);
}

// The exact text of the document's positions [from, from + length).
QString ExactText(QTextDocument& document, int from, int length) {
  QString exact;
  exact.reserve(length);
  QTextCursor cursor(&document);
  for (int position = from; position < from + length; ++position) {
    const char16_t shown = document.characterAt(position).unicode();
    // Enter makes a paragraph separator, Shift+Enter a line separator: both are typed line breaks.
    if (shown == QChar::LineSeparator) {
      exact += u'\n';
      continue;
    }
    if (shown == QChar::ParagraphSeparator) {
      // A paragraph's character format is that of the break before it.
      const QVariant broken =
          document.findBlock(position + 1).charFormat().property(kBreakProperty);
      exact += broken.isValid() ? QChar(static_cast<char16_t>(broken.toInt())) : QChar(u'\n');
      continue;
    }
    char16_t c = shown;
    if (MayStandForAnother(shown)) {
      cursor.setPosition(position + 1);
      const QVariant tag = cursor.charFormat().property(kExactProperty);
      // A character typed next to a stand-in inherits its format; only a match is a stand-in.
      if (tag.isValid() && DisplayOf(static_cast<char16_t>(tag.toInt())) == shown) {
        c = static_cast<char16_t>(tag.toInt());
      }
    }
    exact += QChar(c);
  }
  return exact;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  connect(document(), &QTextDocument::contentsChange, this, &TextBox::OnContentsChange);
}

void TextBox::setText(const QString& text) {
  if (text == exact_) return;
  QTextDocument* doc = document();
  const bool undo = doc->isUndoRedoEnabled();
  replacing_ = true;
  doc->setUndoRedoEnabled(false);
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  InsertExact(cursor, text);
  cursor.endEditBlock();
  doc->setUndoRedoEnabled(undo);
  replacing_ = false;
  exact_ = text;
  moveCursor(QTextCursor::Start);
  emit changed();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  InsertExact(cursor, source->text());
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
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
  QTextDocument& doc = *document();
  const int length = doc.characterCount() - 1;  // less the paragraph separator that ends it
  // The reported counts may take in that last separator, and the range may reach over characters
  // that did not change; the document's length settles how much of the exact text goes.
  added = std::clamp(added, 0, std::max(0, length - position));
  removed = static_cast<int>(exact_.size()) - (length - added);
  if (position < 0 || removed < 0 || position + removed > exact_.size()) {
    const QString whole = ExactText(doc, 0, length);
    if (whole == exact_) return;
    exact_ = whole;
    emit changed();
    return;
  }
  const QString middle = ExactText(doc, position, added);
  if (QStringView(exact_).sliced(position, removed) == middle) return;
  exact_.replace(position, removed, middle);
  emit changed();
}

}  // namespace vantrel
