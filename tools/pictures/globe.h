// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// ImageList1: the turning wire-frame globe, 47 by 19.
#pragma once

#include <vector>

#include "tools/pictures/canvas.h"

namespace vantrel::pictures {

// The eight frames in list order: A, B, C, D, A, D, C, B, the meridian sweeping across and back.
std::vector<IndexedPicture> globeFrames();

}  // namespace vantrel::pictures
