#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class Display;

namespace Graphics {

/// Shows a line of text over everything else, for this frame only, at the top left of an area of the screen.
void DrawLabel(const Rect& area, std::string text, float size, Color color = Color::White());

/// Of the last frame that was drawn.
int DrawCallCount();

/// Programs compiled after those of `ShaderVariants` had been prepared, because they were drawn for the first time.
int LateShaderCompileCount();

/// For the runtime. Without a display nothing is built or drawn.
void DrawFrame(Display* display);

}  // namespace Graphics
}  // namespace Engine
