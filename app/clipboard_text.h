// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The clipboard's plain text exactly as the program that put it there gave it.
#pragma once

#include <QString>

namespace vantrel {

// Empty when the clipboard holds no text.
QString ClipboardText();

}  // namespace vantrel
