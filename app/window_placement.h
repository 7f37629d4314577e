// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Who places the window on the screen.
#pragma once

namespace vantrel {

// True on Wayland, where the compositor places every top-level window and a client can neither
// read nor set its position; the program then leaves centring to it. Elsewhere the program
// centres its window itself.
bool CompositorPlacesWindows();

}  // namespace vantrel
