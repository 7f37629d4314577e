// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The font of a button's or label's caption: the platform's user-interface font, made smaller only
// where the caption does not fit its control, and only as far as it needs. The text boxes never
// shrink: they hold the user's own text, which stays at the size of the rest of the desktop.
#pragma once

#include <QFont>

class QWidget;

namespace vantrel {

// The largest size, from the control's present font down in steps of half a point (or one pixel),
// at which its caption fits the control as it is placed and sized.
QFont CaptionFont(const QWidget& control);

// Whether the caption of a button or label fits it in `font`; true for other kinds of control.
bool CaptionFits(const QWidget& control, const QFont& font);

}  // namespace vantrel
