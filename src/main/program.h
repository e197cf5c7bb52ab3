#pragma once

#include <filesystem>

#include "engine/runtime/runtime.h"

namespace Brackle {

/// The game's layers put together, starting in the boot scene. It runs on any host.
Engine::Program MakeProgram();

/// "assets" beside the running program, or else the one in the source tree that it was built from.
std::filesystem::path DefaultAssetFolder();

}  // namespace Brackle
