#pragma once

namespace Engine {}

/// The application framework and the game are written in the engine's terms throughout.
namespace Kesto {
using namespace Engine;
}
