#include "app/caption_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>

namespace vantrel {
namespace {

constexpr double kPointStep = 0.5;
constexpr double kSmallest = 5;  // points or pixels

bool ButtonFits(const QPushButton& button, const QFont& font) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = button.text();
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

bool LineFits(const QLineEdit& edit, const QFont& font) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  constexpr int kVerticalMargin = 1;  // QLineEdit's own, above and below the line
  return QFontMetrics(font).height() + margins.top() + margins.bottom() + 2 * kVerticalMargin <=
         contents.height();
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
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return LineFits(*edit, font);
  return true;
}

QFont CaptionFont(const QWidget& window) {
  const QFont base = window.font();
  const bool inPixels = base.pointSizeF() <= 0;
  const QList<QWidget*> controls = window.findChildren<QWidget*>();
  const auto allFit = [&](const QFont& font) {
    return std::all_of(controls.begin(), controls.end(),
                       [&](const QWidget* control) { return CaptionFits(*control, font); });
  };
  const double start = inPixels ? base.pixelSize() : base.pointSizeF();
  const double step = inPixels ? 1 : kPointStep;
  for (double size = start; size >= kSmallest; size -= step) {
    const QFont font = Sized(base, size, inPixels);
    if (allFit(font)) return font;
  }
  return Sized(base, kSmallest, inPixels);
}

}  // namespace vantrel
