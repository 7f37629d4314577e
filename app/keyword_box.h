// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The single-line keyword box. It holds up to kLongestKeyword characters, and a paste or drop of
// more keeps the beginning that fits: Qt's own insertion spins for minutes on a text even one
// character longer than the room left.
#pragma once

#include <QLineEdit>

namespace vantrel {

// Qt cuts a line edit's text at 32,767 characters unless told otherwise, which would drop keyword
// letters that come later. Qt takes some 3 s per 10 Mi characters inserted, in time linear up to
// this length (measured: 1 Mi 0.4 s, 4 Mi 1.2 s, 16 Mi 5 s), and lays the text out as one line,
// whose shaping gives up at some 80 million characters.
inline constexpr int kLongestKeyword = 1 << 24;

class KeywordBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit KeywordBox(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Puts in what fits of `text` in place of the selection.
  void InsertFitting(const QString& text);
};

}  // namespace vantrel
