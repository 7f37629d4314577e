// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// ImageList2: the radar screen with the growing ring, 72 by 72.
#pragma once

#include <vector>

#include "tools/pictures/canvas.h"

namespace vantrel::pictures {

// Eight frames, the ring around the crosshair larger in each, until it lies outside the circles.
std::vector<IndexedPicture> radarFrames();

}  // namespace vantrel::pictures
