// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window's commands as functions from the boxes' text to what the window shows. Each runs the
// core's command stream once over the input box's text, which goes to the core through the
// single-byte character set and comes back the same way.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "app/message.h"
#include "ciphers/command/command.h"

namespace vantrel::commands {

struct Outcome {
  std::vector<Message> messages;  // shown in this order, before the output is written
  std::optional<QString> output;  // the new text of the output box; nothing leaves it as it was
  bool keywordRejected = false;   // the keyword box yields too little: the user goes back to it
};

// The keyword text is not read by a command that takes none.
Outcome Run(Command command, const QString& input, const QString& keywordText);

Outcome Encipher(const QString& input, const QString& keywordText);
Outcome Decipher(const QString& input, const QString& keywordText);
Outcome Rot13(const QString& input);
Outcome RC4Encipher(const QString& input, const QString& keywordText);
Outcome RC4Decipher(const QString& input, const QString& keywordText);

}  // namespace vantrel::commands
