// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Reading and writing file descriptors with every result checked. A descriptor that another
// program left non-blocking is waited for, not taken for a failure.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "cli/failure.h"

namespace vantrel::cli {

// Input is read and output written in pieces of this size, which bounds the memory used.
inline constexpr std::size_t kPiece = 64 * 1024;

// Up to `size` bytes; 0 at the end of the input. A failure names `what`.
std::variant<std::size_t, Failure> ReadSome(int fd, char* buffer, std::size_t size,
                                            std::string_view what = "the input");

// When `fd` is a pipe, asks for a larger pipe buffer, so that this process and the one on the
// other end wake each other less often. A refusal changes nothing.
void WidenPipe(int fd);

// All of `bytes`, or why not (a closed pipe included).
std::optional<Failure> WriteAll(int fd, std::string_view bytes);

}  // namespace vantrel::cli
