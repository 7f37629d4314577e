// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// ImageList3: four lines of twelve blue hexadecimal digits scrolling up, 72 by 42.
#pragma once

#include <vector>

#include "tools/pictures/canvas.h"

namespace vantrel::pictures {

// Picture n (from 1) shows lines n to n + 3 of a cycle of eight, so each frame scrolls the text up
// by one line and the eighth leads back to the first.
std::vector<IndexedPicture> hexScrollFrames();

}  // namespace vantrel::pictures
