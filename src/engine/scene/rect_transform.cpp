/*
 * Works out a rectangle from its parent's rectangle, two anchors, a pivot and a size delta.
 * Setters store a value and call `Invalidate` only if it changed; `OnRefresh` derives `_rect` and
 * `_anchorOffset`, which readers reach through `Refresh`.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Base<Transform>()
      .Field("anchorMin", &RectTransform::_anchorMin)
      .Field("anchorMax", &RectTransform::_anchorMax)
      .Field("pivot", &RectTransform::_pivot)
      .Field("size", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (position == AnchoredPosition()) return;
  _position = {position, _position.z};
  Invalidate();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Vector2 min = LocalRect().Min();
  const Vector2 max = LocalRect().Max();
  return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
          TransformPoint({max.x, min.y, 0})};
}

Vector2 RectTransform::AnchorOffset() const {
  Refresh();
  return _anchorOffset;
}

void RectTransform::OnRefresh() const {
  const auto parent = Parent().As<RectTransform>();
  // Without a parent that has a rectangle, the anchors add nothing and the size is the size delta.
  const Rect outer = parent ? parent->LocalRect() : Rect{};
  // With a parent of 200 by 100 around its centre, anchors (0, 0) and (1, 0), size delta (-20, 30)
  // and a centred pivot, the anchor box is (200, 0), the size (180, 30), the rectangle starts at
  // (-90, -15) and the anchor offset is (0, -50).
  const Vector2 anchorBox = outer.size * (_anchorMax - _anchorMin);
  const Vector2 size = anchorBox + _sizeDelta;
  _rect = {-size * _pivot, size};
  _anchorOffset = outer.position + outer.size * _anchorMin + anchorBox * _pivot;
}

void RectTransform::Set(Vector2& field, Vector2 value) {
  if (std::exchange(field, value) != value) Invalidate();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // The size goes first, as the position is computed from it. Offsets (10, 5) and (-10, 35) with a
  // centred pivot give size delta (-20, 30) and position (0, 20).
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

RectTransform& RectTransformOf(const Component& component) {
  auto* rect = dynamic_cast<RectTransform*>(&component.GetTransform());
  if (!rect) throw InvalidOperationError(component.Owner().Path() + " needs a rect.");
  return *rect;
}

}  // namespace Engine
