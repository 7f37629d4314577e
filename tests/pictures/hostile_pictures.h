// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Files that took a picture decoder minutes on start-up, made at test time instead of being kept
// as blobs.
#pragma once

#include "tests/pictures/gif_fixture.h"

namespace vantrel::testing {

// A progressive grey JPEG of side by side pixels whose first AC scan is repeated scans times.
// Each scan is 17 bytes but makes a JPEG decoder visit every block of the picture again.
Bytes progressiveJpeg(int side, int scans);

// An animation of frames images of side by side pixels, each of one colour, compressed with a
// deferred clear: the first of index 1, the others of index 2. 1,914 frames of 4096 fit in 16 MiB.
Bytes manyFrameGif(int side, int frames);

// A 1 by 1 image of index 3 whose data opens with count clear codes, each three bits long.
Bytes clearCodeFlood(int count);

}  // namespace vantrel::testing
