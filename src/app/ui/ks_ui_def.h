#pragma once

#include <string>

#include <glm/ext/vector_int2.hpp>

#include "app/kesto.h"

/// What every canvas of the application agrees on.
namespace Kesto::UI::KsUIDef {

inline const glm::ivec2 ResolutionPortraitPreset{750, 1334};
inline const glm::ivec2 ResolutionLandscapePreset{1334, 750};

/// The size that canvases are laid out for. The portrait preset until it is set.
glm::ivec2 Resolution();
void SetResolution(glm::ivec2 resolution);

inline int ScreenWidth() { return Resolution().x; }
inline int ScreenHeight() { return Resolution().y; }
inline float AspectRatio() { return static_cast<float>(ScreenWidth()) / static_cast<float>(ScreenHeight()); }

/// Of the device's screen, not of `Resolution`. A square one counts as portrait.
bool IsPortrait();
inline bool IsLandscape() { return !IsPortrait(); }

const std::string& UICameraTag();
void SetUICameraTag(std::string tag);

}  // namespace Kesto::UI::KsUIDef
