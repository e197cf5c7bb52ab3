/*
 * Reads a window size from the command line. The readers report a bad value as an empty optional,
 * and the option's callback alone turns that into an error, so `size` changes only when the whole
 * text is valid.
 */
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
constexpr size_t QuotedCharacters = 40;

std::optional<int> ReadSide(std::string_view digits) {
  int side = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
  // `from_chars` stops at the first character that does not fit, so the end is compared too:
  // "450px" reads as 450 but is refused. Empty and overflowing text comes back as an error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Both bounds are allowed. A minus sign is parsed, so "-450" gets this far and is refused here.
  if (side < MinSide || side > MaxSide) return std::nullopt;
  return side;
}

std::optional<Engine::PixelSize> ReadSize(std::string_view text) {
  // Splits at the first x. In "450x800x2" the height is then "800x2", which `ReadSide` refuses.
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ReadSide(text.substr(0, cross));
  const auto height = ReadSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return Engine::PixelSize(*width, *height);
}

}  // namespace

// `size` is captured by reference and written during parsing, so it must live until the command
// has been parsed. `example` is a local and is therefore captured by copy.
void AddWindowSizeOption(CLI::App& command, Engine::PixelSize& size, std::string_view subject) {
  const std::string example = fmt::format("such as 450x800, each side from {} to {} pixels", MinSide, MaxSide);
  command
      .add_option_function<std::string>(
          "--size",
          [&size, example](const std::string& text) {
            const auto read = ReadSize(text);
            if (!read)
              throw CLI::ValidationError(fmt::format("--size takes WIDTHxHEIGHT, {}, not {}", example,
                                                     Engine::Escaped(text, '"', QuotedCharacters)));
            size = *read;
          },
          fmt::format("{}, {}", subject, example))
      ->type_name("WIDTHxHEIGHT");
}

}  // namespace Brackle
