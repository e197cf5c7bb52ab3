/*
 * Makes text printable by taking one code point at a time and choosing an escape for each.
 */
#include "engine/core/utf8.h"

#include <fmt/core.h>

namespace Engine {

std::string Escaped(std::string_view text, std::optional<char> quote, size_t maxCharacters) {
  std::string escaped;
  if (quote) escaped += *quote;
  for (size_t characters = 0; !text.empty(); ++characters) {
    // Checked only while text remains: with a limit of 3, "abc" stays whole and "abcd" becomes
    // "abc...".
    if (characters == maxCharacters) {
      if (quote) escaped += *quote;
      return escaped + "...";
    }
    const std::string_view rest = text;
    const char32_t code = TakeCodePoint(text);
    const std::string_view piece = rest.substr(0, rest.size() - text.size());
    // A genuine U+FFFD in the text yields the same code as a malformed piece, so the bytes tell
    // them apart.
    if (code == U'\ufffd' && piece != "\xef\xbf\xbd") {
      for (const char byte : piece) escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    } else if (code < 0x20 || (code >= 0x7f && code < 0xa0)) {
      escaped += fmt::format("<U+{:04X}>", static_cast<uint32_t>(code));
    } else if (quote && (code == static_cast<unsigned char>(*quote) || code == '\\')) {
      escaped += {'\\', static_cast<char>(code)};
    } else {
      escaped += piece;
    }
  }
  if (quote) escaped += *quote;
  return escaped;
}

}  // namespace Engine
