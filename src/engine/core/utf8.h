#pragma once

#include <string_view>

namespace Engine {

/// Removes the first character from a text that is not empty. A malformed one reads as U+FFFD.
constexpr char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc2 || lead > 0xf4) return U'\ufffd';
  int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  char32_t code = lead & (0x3f >> following);
  for (; following > 0; --following) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return U'\ufffd';
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace Engine
