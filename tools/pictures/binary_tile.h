// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// "binary5.gif": the window's background tile, dim green binary digits on black, 128 by 128.
#pragma once

#include "tools/pictures/canvas.h"

namespace vantrel::pictures {

// Digits sit in whole cells of a grid that divides the side, so the tiles meet without a seam;
// they stay dim enough for the window's green text to read clearly over them.
IndexedPicture binaryTile();

}  // namespace vantrel::pictures
