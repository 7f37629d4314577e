// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/large_buffer.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vantrel {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kLarge = 8 * kHugePage;

void AdviseHugePages([[maybe_unused]] char* begin, [[maybe_unused]] std::size_t size) {
#if defined(MADV_HUGEPAGE)
  // Only whole huge pages inside the buffer: madvise wants an aligned start.
  const auto first = (reinterpret_cast<std::uintptr_t>(begin) + kHugePage - 1) & ~(kHugePage - 1);
  const auto last = (reinterpret_cast<std::uintptr_t>(begin) + size) & ~(kHugePage - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace

void ReserveFor(std::string& out, std::size_t extra) {
  const std::size_t start = out.size();
  if (start + extra <= out.capacity()) return;
  out.reserve(start + extra);
  // Before anything touches the new pages.
  if (start + extra >= kLarge) AdviseHugePages(out.data() + start, out.capacity() - start);
}

char* GrowBy(std::string& out, std::size_t extra) {
  ReserveFor(out, extra);
  const std::size_t start = out.size();
  out.resize(start + extra);
  return out.data() + start;
}

}  // namespace vantrel
