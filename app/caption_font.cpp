// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/caption_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace vantrel {
namespace {

constexpr double kPointStep = 0.5;
constexpr double kSmallest = 5;  // points or pixels

bool ButtonFits(const QPushButton& button, const QFont& font) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = button.text();
  // An auto-default button keeps room for the default indicator inside its bevel.
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  const QRect contents =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  // The style's margin keeps the text off the bevel.
  const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
  const QSize text = QFontMetrics(font).size(Qt::TextShowMnemonic, button.text());
  return text.width() + margin <= contents.width() && text.height() <= contents.height();
}

bool LabelFits(const QLabel& label, const QFont& font) {
  const QRect area = label.contentsRect();
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect text = QFontMetrics(font).boundingRect(area, flags, label.text());
  return text.width() <= area.width() && text.height() <= area.height();
}

QFont Sized(QFont font, double size, bool inPixels) {
  if (inPixels) {
    font.setPixelSize(static_cast<int>(size));
  } else {
    font.setPointSizeF(size);
  }
  return font;
}

}  // namespace

bool CaptionFits(const QWidget& control, const QFont& font) {
  if (const auto* button = qobject_cast<const QPushButton*>(&control))
    return ButtonFits(*button, font);
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->text().isEmpty() || LabelFits(*label, font);
  }
  return true;
}

QFont CaptionFont(const QWidget& control) {
  const QFont base = control.font();
  const bool inPixels = base.pointSizeF() <= 0;
  const double start = inPixels ? base.pixelSize() : base.pointSizeF();
  const double step = inPixels ? 1 : kPointStep;
  for (double size = start; size >= kSmallest; size -= step) {
    QFont font = Sized(base, size, inPixels);
    if (CaptionFits(control, font)) return font;
  }
  return Sized(base, kSmallest, inPixels);
}

}  // namespace vantrel
