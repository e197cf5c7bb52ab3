#include "main/window_size.h"

#include <charconv>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/utf8.h"

namespace Brackle {
namespace {

constexpr int MinSide = 100;
constexpr int MaxSide = 8192;
/// Of a refused value, as many characters are quoted: enough to recognise it by, and one line however long it is.
constexpr int QuotedCharacters = 40;

std::optional<int> ReadSide(std::string_view digits) {
  int side = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (side < MinSide || side > MaxSide) return std::nullopt;
  return side;
}

std::optional<Engine::PixelSize> ReadSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ReadSide(text.substr(0, cross));
  const auto height = ReadSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return Engine::PixelSize(*width, *height);
}

/// In double quotes, with quotes, backslashes, control characters and bytes that are not UTF-8 escaped.
std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (int characters = 0; !text.empty(); ++characters) {
    if (characters == QuotedCharacters) return quoted + "\"...";
    const std::string_view rest = text;
    const char32_t code = Engine::TakeCodePoint(text);
    const std::string_view bytes = rest.substr(0, rest.size() - text.size());
    if (code == U'\ufffd' && bytes != "\xef\xbf\xbd") {
      for (const char byte : bytes) quoted += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    } else if (code == '"' || code == '\\') {
      quoted += {'\\', static_cast<char>(code)};
    } else if (code == '\n') {
      quoted += "\\n";
    } else if (code == '\t') {
      quoted += "\\t";
    } else if (code < 0x20 || (code >= 0x7f && code < 0xa0)) {
      quoted += fmt::format("\\u{:04x}", static_cast<uint32_t>(code));
    } else {
      quoted += bytes;
    }
  }
  return quoted + "\"";
}

}  // namespace

void AddWindowSizeOption(CLI::App& command, Engine::PixelSize& size, std::string_view subject) {
  const std::string example = fmt::format("such as 450x800, each side from {} to {} pixels", MinSide, MaxSide);
  command
      .add_option_function<std::string>(
          "--size",
          [&size, example](const std::string& text) {
            const auto read = ReadSize(text);
            if (!read)
              throw CLI::ValidationError(fmt::format("--size takes WIDTHxHEIGHT, {}, not {}", example, Quote(text)));
            size = *read;
          },
          fmt::format("{}, {}", subject, example))
      ->type_name("WIDTHxHEIGHT");
}

}  // namespace Brackle
