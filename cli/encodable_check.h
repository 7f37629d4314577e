// RC4 Encipher refuses text holding characters outside windows-1252 and, like the window, then
// writes nothing. A regular file can be read twice, so it is checked whole before any output.
#pragma once

#include <optional>

#include "cli/failure.h"

namespace vantrel::cli {

// For a regular file open at `fd`: reads it to the end and seeks back to where it stood. Nothing
// when the text is fine, or when `fd` cannot be read twice (a pipe: the stream then stops at the
// first such character).
std::optional<Failure> CheckEncodable(int fd);

}  // namespace vantrel::cli
