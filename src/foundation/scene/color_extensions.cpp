/*
 * Writes colours as hexadecimal text, channel by channel, and wraps rich text in a tag that
 * carries all four channels.
 */
#include "foundation/scene/color_extensions.h"

#include <fmt/core.h>

#include "engine/core/math.h"

namespace Wexlor::ColorExtensions {
namespace {

std::string Hex(float channel) {
  // Saturating keeps a channel outside 0 to 1 at two digits: 1.5 gives FF, while 0.5 becomes
  // 127.5, rounds to 128 and gives 80.
  return fmt::format("{:02X}", Engine::SaturatingCast<uint8_t>(std::round(channel * 255)));
}

}  // namespace

std::string ToHexRgb(Engine::Color color) { return Hex(color.r) + Hex(color.g) + Hex(color.b); }

std::string ToHexRgba(Engine::Color color) { return ToHexRgb(color) + Hex(color.a); }

std::string ColorTagged(std::string_view richText, Engine::Color color) {
  return fmt::format("<color=#{}>{}</color>", ToHexRgba(color), richText);
}

}  // namespace Wexlor::ColorExtensions
