#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

/// `text` made fit to quote in a message, which goes to logs and terminals: on one line, and characters only. A control
/// character becomes <U+000A>, as the JSON parser writes it, and a byte that is not UTF-8 \xFF. With a `quote`, the
/// text goes between two of them, and a quote or backslash inside gets a backslash before it. Past `maxCharacters`
/// characters the text is cut, and "..." follows.
std::string Escaped(std::string_view text, std::optional<char> quote = std::nullopt, size_t maxCharacters = SIZE_MAX);

}  // namespace Engine
