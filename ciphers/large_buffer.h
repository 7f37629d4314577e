// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Room for a large result. Fresh memory costs a page fault per 4 KiB page on first touch, which
// for an output of hundreds of megabytes takes longer than the transform that fills it; asking the
// kernel for huge pages turns that into one fault per 2 MiB.
#pragma once

#include <cstddef>
#include <string>

namespace vantrel {

// Makes room in out for `extra` more bytes, as reserve() would.
void ReserveFor(std::string& out, std::size_t extra);

// Makes room in out for `extra` more bytes, as reserve() would, and resizes it by that much.
// Returns where the new bytes start. Large buffers are advised to use huge pages where the system
// has them; that is a hint, and without it the buffer is the same.
char* GrowBy(std::string& out, std::size_t extra);

}  // namespace vantrel
