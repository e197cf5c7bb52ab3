#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Canvas;

/// Something on a canvas, which fills its rectangle for the pointer and draws what `OnPopulateMesh` gives.
class Graphic : public Component {
 public:
  using TransformType = RectTransform;

  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return _color; }
  void SetColor(Color color);
  /// A second colour that multiplies the first, for a selectable's looks.
  void SetTint(Color tint);

  virtual bool IsRaycastTarget() const { return _isRaycastTarget; }
  void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }
  bool IsMaskable() const { return _isMaskable; }

  RectTransform& GetRectTransform() const;
  /// The nearest active canvas, here or above.
  Handle<Canvas> GetCanvas() const;
  /// How many masks it lies under, below the nearest canvas that is sorted on its own; 0 if it is not maskable.
  int StencilDepth() const;

  /// The quads are built again before the next draw.
  void SetDirty() { _quads.Invalidate(); }

  /// For the canvas. `pixelsPerUnit` is for a graphic that is not scaled within it.
  void Draw(DrawList& list, float alpha, float pixelsPerUnit);
  /// Has the images that it would draw made ahead, whether it is active or not.
  virtual void Prepare(float /*pixelsPerUnit*/, PrepareFor /*use*/) const {}

 protected:
  /// Appends world-space quads, with the colour in which they are to show.
  virtual void OnPopulateMesh(std::vector<Quad>& /*quads*/, Color /*color*/, float /*pixelsPerUnit*/) {}

 private:
  Color _color = Color::White();
  Color _tint = Color::White();
  bool _isRaycastTarget = false;
  bool _isMaskable = true;
  float _drawnAlpha = 1;
  QuadCache _quads;
};

/// A mesh with materials of its own, in the space of its object, that the canvas draws after the object's graphic.
/// Their shaders are given the alpha of the groups above as `_CanvasAlpha`.
class CanvasRenderer final : public Component {
 public:
  static void Describe(TypeBuilder<CanvasRenderer>& type) { type.Base<Component>(); }

  Handle<Mesh> mesh;
  /// One for each sub-mesh.
  std::vector<Handle<Material>> materials;

  /// For the canvas.
  void Draw(DrawList& list, float alpha);

 private:
  PropertyBlock _overrides;
};

/// Fades everything below it, and can let the pointer through.
class CanvasGroup final : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  float alpha = 1;
  bool blocksRaycasts = true;
};

/// Confines what lies below it, for drawing and for the pointer, to the graphic on its own object.
class Mask final : public Component {
 public:
  static void Describe(TypeBuilder<Mask>& type) { type.Base<Component>().Field("showsGraphic", &Mask::showsGraphic); }

  bool showsGraphic = true;
};

/// The object's first `T` that is active and enabled, or null.
template <class T>
T* FindActive(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    T* found = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
    if (found) return found;
  }
  return nullptr;
}

}  // namespace Engine
