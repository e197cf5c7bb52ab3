/*
 * Holds the shared part of what a canvas draws: colour, tint and group alpha are multiplied into
 * quads that are cached until something marks them dirty. A changed colour, tint or alpha
 * invalidates that cache, and the next draw has `OnPopulateMesh` fill it again. Meshes skip the
 * cache and receive their alpha as a shader property.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<Component>()
      .Field("color", &Graphic::_color)
      .Field("raycastTarget", &Graphic::_isRaycastTarget)
      .Field("maskable", &Graphic::_isMaskable)
      .AfterLoad(&Graphic::SetDirty);
}

void Graphic::SetColor(Color color) {
  if (std::exchange(_color, color) != color) SetDirty();
}

void Graphic::SetTint(Color tint) {
  if (std::exchange(_tint, tint) != tint) SetDirty();
}

RectTransform& Graphic::GetRectTransform() const { return RectTransformOf(*this); }

Handle<Canvas> Graphic::GetCanvas() const { return Canvas::Above(Owner()); }

// Walks up from the owner and stops at the canvas sorted on its own, after counting a mask on that
// canvas's object. The owner's own mask is left out, so masks on parent and grandparent give 2.
int Graphic::StencilDepth() const {
  int depth = 0;
  for (const SceneObject* object = &Owner(); _isMaskable && object; object = object->Parent().Get()) {
    if (object != &Owner() && FindActive<Mask>(*object) && FindActive<Graphic>(*object)) ++depth;
    if (const auto* canvas = FindActive<Canvas>(*object); canvas && canvas->IsSortedAlone()) break;
  }
  return depth;
}

void Graphic::Draw(DrawList& list, float alpha, float pixelsPerUnit) {
  // Alpha is baked into the cached colours, so a new value must discard them.
  if (std::exchange(_drawnAlpha, alpha) != alpha) SetDirty();
  list.Add(_quads.Get(GetTransform().Version(), list.GetView(), [&](std::vector<Quad>& quads) {
    const Color color = _color * _tint * Color::White().WithAlpha(alpha);
    if (color.a > 0) OnPopulateMesh(quads, color, pixelsPerUnit);
  }));
}

void CanvasRenderer::Draw(DrawList& list, float alpha) {
  static const PropertyId canvasAlpha = "_CanvasAlpha";
  _overrides.SetFloat(canvasAlpha, alpha);
  const int texCoordCount = 1 + std::clamp(Canvas::Above(Owner())->extraTexCoords, 0, Mesh::TexCoordCount - 1);
  for (int slot = 0; mesh && slot < std::ssize(materials); ++slot) {
    // An empty slot leaves its sub-mesh undrawn without shifting the later ones.
    if (!materials[slot]) continue;
    list.Add(*mesh, slot, GetTransform().LocalToWorld(), *materials[slot], &_overrides, texCoordCount);
  }
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<Component>().Field("alpha", &CanvasGroup::alpha).Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace Engine
