#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/atlas.h"

namespace Engine {

class Display;
class SceneObject;

namespace Graphics {

/// Shows a line of text over everything else, for this frame only, at the top left of an area of the screen.
void DrawLabel(const Rect& area, std::string text, float size, Color color = Color::White());

/// Of the last frame that was drawn.
int DrawCallCount();

/// Programs compiled after those of `ShaderVariants` had been prepared, because they were drawn for the first time.
int LateShaderCompileCount();

/// Has the images made ahead, on a thread of their own, that the object would draw in the views of the last frame once
/// it is activated: its own and those of the objects below it that are active in themselves, or for a later use all of
/// those below it. Before the first frame, that waits until it has been drawn.
void Prepare(SceneObject& part, PrepareFor use = PrepareFor::Next);

/// Drops what `Prepare` has had made ahead for the object, or for those below it, and is not shown yet, as it will not
/// be shown after all; what was prepared for another object too stays.
void Withdraw(const SceneObject& part);

/// Whether pictures that `Prepare` has asked for are still being made, or are made and not yet taken in, which happens
/// as frames are drawn. While frames are not drawn, none is.
bool IsPreparing();

/// For the runtime. Without a display nothing is built or drawn.
void DrawFrame(Display* display);

}  // namespace Graphics
}  // namespace Engine
