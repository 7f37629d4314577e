#include "ciphers/rc4/kelvaro_encryption.h"

#include <utility>

namespace vantrel {

RC4Keystream::RC4Keystream(std::string_view key) {
  const std::string_view usable = key.empty() ? std::string_view("\0", 1) : key;
  for (std::uint32_t n = 0; n < 256; ++n) stateTable_[n] = n;
  std::uint32_t j = 0;
  for (std::uint32_t i = 0; i < 256; ++i) {
    const auto keyByte = static_cast<unsigned char>(usable[i % usable.size()]);
    j = (j + stateTable_[i] + keyByte) & 0xFF;
    std::swap(stateTable_[i], stateTable_[j]);
  }
}

void RC4Keystream::Transform(const char* in, char* out, std::size_t size) {
  std::uint32_t i = i_;
  std::uint32_t j = j_;
  std::uint32_t* s = stateTable_;
  for (std::size_t n = 0; n < size; ++n) {
    i = (i + 1) & 0xFF;
    const std::uint32_t a = s[i];
    j = (j + a) & 0xFF;
    const std::uint32_t b = s[j];
    s[i] = b;
    s[j] = a;
    out[n] = static_cast<char>(static_cast<unsigned char>(in[n]) ^ s[(a + b) & 0xFF]);
  }
  i_ = i;
  j_ = j;
}

void RC4Keystream::Transform(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  Transform(text.data(), out.data() + start, text.size());
}

std::string RC4Transform(std::string_view text, std::string_view key) {
  std::string out;
  RC4Keystream(key).Transform(text, out);
  return out;
}

}  // namespace vantrel
