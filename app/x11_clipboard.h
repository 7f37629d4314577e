// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The X clipboard's UTF-8 text, byte for byte, asked of its owner over a connection of our own:
// Qt's reading drops a trailing NUL.
#pragma once

#include <QByteArray>
#include <optional>

namespace vantrel {

// The bytes of the clipboard's UTF8_STRING target; nothing when there is no X display, no owner,
// no such target, or the owner does not answer in time.
std::optional<QByteArray> ReadX11Utf8Clipboard();

}  // namespace vantrel
