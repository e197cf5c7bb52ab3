#pragma once

namespace Kesto::Brackle::AppDef::Scene {

inline constexpr const char* LandingScene = "Game";
inline constexpr const char* Boot = "Boot";

}  // namespace Kesto::Brackle::AppDef::Scene
