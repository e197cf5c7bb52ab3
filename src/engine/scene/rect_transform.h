#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace Engine {

/// A transform with a rectangle, placed by two anchors within its parent's rectangle. Anchors and pivot run from
/// (0, 0) at the bottom left to (1, 1) at the top right. Its stored "position" is the anchored one.
class RectTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor) { Set(_anchorMin, anchor); }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor) { Set(_anchorMax, anchor); }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { Set(_pivot, pivot); }

  /// How much larger the rectangle is than the box between its anchors.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size) { Set(_sizeDelta, size); }

  /// Of the pivot, from the same point of the box between the anchors.
  Vector2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vector2 position);

  /// Of the bottom left corner, from its anchor. Setting it leaves the opposite corner where it is.
  Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

  /// In the transform's own space, whose origin is the pivot.
  const Rect& LocalRect() const {
    Refresh();
    return _rect;
  }

  /// Sets the size delta so that the rectangle has this size between its present anchors.
  void SetSize(Vector2 size) { SetSizeDelta(size - (LocalRect().size - _sizeDelta)); }

  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;

 private:
  Vector2 AnchorOffset() const override;
  void OnRefresh() const override;
  void Set(Vector2& field, Vector2 value);
  void SetOffsets(Vector2 min, Vector2 max);

  Vector2 _anchorMin{0.5f};
  Vector2 _anchorMax{0.5f};
  Vector2 _pivot{0.5f};
  Vector2 _sizeDelta;
  mutable Rect _rect;
  mutable Vector2 _anchorOffset;
};

/// Throws if the component's object has no rectangle.
RectTransform& RectTransformOf(const Component& component);

}  // namespace Engine
