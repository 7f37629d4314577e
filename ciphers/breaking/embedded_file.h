// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// A committed data file copied into the read-only data as it is, by the assembler, without a
// generated source file of hundreds of thousands of numbers. VANTREL_EMBEDDED_FILE(name, path)
// at namespace scope defines the bytes between name_begin and name_end, 64-byte aligned;
// VANTREL_EMBEDDED_BYTES(name) gives them as a view.
#pragma once

#include <cstddef>
#include <string_view>

#define VANTREL_EMBEDDED_FILE(name, path) \
  asm(".pushsection .rodata\n"            \
      ".balign 64\n" #name                \
      "_begin:\n"                         \
      ".incbin \"" path "\"\n" #name      \
      "_end:\n"                           \
      ".popsection\n");                   \
  extern "C" const char name##_begin[];   \
  extern "C" const char name##_end[]

#define VANTREL_EMBEDDED_BYTES(name) \
  std::string_view(name##_begin, static_cast<std::size_t>(name##_end - name##_begin))
