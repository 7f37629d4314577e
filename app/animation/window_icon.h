// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window's icon: the 16 by 16 and 32 by 32 images of 16 colours and the larger desktop sizes,
// built into the program with the animation's pictures.
#pragma once

#include <QIcon>

namespace vantrel {

// Not named windowIcon(): inside a member of the window that name finds QWidget's own, empty icon.
QIcon ProgramIcon();

}  // namespace vantrel
