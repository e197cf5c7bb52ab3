#pragma once

#include <string_view>

#include "engine/platform/display.h"

namespace CLI {
class App;
}

namespace Brackle {

/// Adds `--size WIDTHxHEIGHT` to the command, which sets `size`. A value that is not two sides within bounds, such as
/// 450x800, is refused with a message that quotes it, escaped and cut short. The help begins with `subject`.
void AddWindowSizeOption(CLI::App& command, Engine::PixelSize& size, std::string_view subject);

}  // namespace Brackle
