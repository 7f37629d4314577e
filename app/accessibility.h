// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// What assistive technology reads for the window's controls: each box is named by the label above
// it, each button described by the label under it, and the picture boxes are marked as decoration.
#pragma once

class QWidget;

namespace vantrel {

// Sets the labels' buddies and the controls' accessible names and descriptions, finding the
// controls of window by the names of controls::kOnWindow. Call it once the controls exist.
void DescribeControls(QWidget& window);

}  // namespace vantrel
