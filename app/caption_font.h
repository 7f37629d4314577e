// The window's font: the platform's user-interface family at the largest size, up to the
// platform's own, at which every button and label caption, and a line of each single-line box,
// fits its control unclipped.
#pragma once

#include <QFont>

class QWidget;

namespace vantrel {

// Measures the controls of `window` as they are placed and sized.
QFont CaptionFont(const QWidget& window);

// Whether the caption or line of one control fits it in `font`; true for other kinds of control.
bool CaptionFits(const QWidget& control, const QFont& font);

}  // namespace vantrel
