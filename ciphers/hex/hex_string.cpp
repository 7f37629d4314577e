#include "ciphers/hex/hex_string.h"

#include <cstring>

namespace vantrel {
namespace {

struct Groups {
  char text[256][3];
  Groups() {
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (unsigned code = 0; code < 256; ++code) {
      text[code][0] = kDigits[code >> 4];
      text[code][1] = kDigits[code & 0xF];
      text[code][2] = ' ';
    }
  }
};

}  // namespace

void HexString(std::string_view x, std::string& out) {
  static const Groups groups;
  const std::size_t start = out.size();
  out.resize(start + 3 * x.size());
  char* dst = out.data() + start;
  for (char c : x) {
    std::memcpy(dst, groups.text[static_cast<unsigned char>(c)], 3);
    dst += 3;
  }
}

std::string HexString(std::string_view x) {
  std::string out;
  HexString(x, out);
  return out;
}

}  // namespace vantrel
