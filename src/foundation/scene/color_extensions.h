#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Wexlor::ColorExtensions {

/// Two upper-case digits for each channel, and no "#".
std::string ToHexRgb(Engine::Color color);
std::string ToHexRgba(Engine::Color color);

/// The text between colour tags.
std::string ColorTagged(std::string_view richText, Engine::Color color);

}  // namespace Wexlor::ColorExtensions
