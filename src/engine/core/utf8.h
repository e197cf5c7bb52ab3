#pragma once

#include <string_view>

namespace Engine {

/// Removes the first character from a text that is not empty. A malformed piece, the longest start of a sequence that
/// could still have become a character, reads as one U+FFFD.
constexpr char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc2 || lead > 0xf4) return U'\ufffd';
  int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  char32_t code = lead & (0x3f >> following);
  // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
  unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
  for (; following > 0; --following) {
    if (text.empty()) return U'\ufffd';
    const auto next = static_cast<unsigned char>(text.front());
    if (next < low || next > high) return U'\ufffd';
    code = code << 6 | (next & 0x3f);
    text.remove_prefix(1);
    low = 0x80;
    high = 0xbf;
  }
  return code;
}

}  // namespace Engine
