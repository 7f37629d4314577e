// The spaced-hexadecimal text: two upper-case hexadecimal digits and one blank for every code,
// the last group included, so "abc" gives "61 62 63 ".
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

std::string HexString(std::string_view x);

// Appends the rendering of x to out; pieces of a text render as the whole text would.
void HexString(std::string_view x, std::string& out);

}  // namespace vantrel
