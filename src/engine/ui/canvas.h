#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class RenderMode {
  /// Over every camera. World positions below the canvas are screen positions.
  ScreenSpaceOverlay,
  /// In front of its camera, sorted among what that camera draws. Without a camera it is an overlay.
  ScreenSpaceCamera,
  /// Wherever its transform puts it, seen through its camera or else the main one.
  WorldSpace
};

/// Draws the graphics below it, each over those before it in the hierarchy. A root canvas in screen space fits its
/// rectangle to the screen. A nested one is part of the one above it, unless it overrides the sorting.
class Canvas final : public Drawable {
 public:
  using TransformType = RectTransform;

  static void Describe(TypeBuilder<Canvas>& type);

  /// Raised once a frame, after layout and before drawing.
  static Event<>& WillRenderCanvases();
  /// For the runtime: fits and lays out the canvases, and raises that event.
  static void UpdateAll();
  /// The nearest active canvas, on the object or above it.
  static Handle<Canvas> Above(const SceneObject& object);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;
  float planeDistance = 5;
  bool overrideSorting = false;
  /// How many texture coordinates after the first reach the shaders of its `CanvasRenderer`s: from 0 to 3.
  int extraTexCoords = 0;

  Canvas& RootCanvas();
  bool IsSortedAlone() const { return !_parent || overrideSorting; }
  /// The camera that the root canvas is seen through; empty for an overlay.
  Handle<Camera> EventCamera() const;

  /// The topmost raycast target at a screen point, or null.
  Graphic* Raycast(Vector2 point);

  bool IsSeenIn(const View& view) const override { return IsSortedAlone() && view.camera == EventCamera().Get(); }
  void Draw(DrawList& list) override;
  void Prepare(const View& view, const SceneObject& part, PrepareFor use) const override;

 private:
  /// An object below the canvas that matters for drawing. Its descendants follow it, up to `end`.
  struct Node {
    Graphic* graphic;
    CanvasRenderer* renderer;
    CanvasGroup* group;
    Mask* mask;
    size_t end;
  };

  void OnActivated() override;
  void OnDeactivated() override;
  void OnParentChanged() override { FindParent(); }

  void FindParent();
  void FitToScreen();
  void RefreshNodes();
  void AddNodes(const SceneObject& object);
  void DrawNodes(DrawList& list, size_t begin, size_t end, float alpha, int maskDepth, float pixelsPerUnit) const;
  Graphic* RaycastNodes(size_t begin, size_t end, Vector2 point, const Handle<Camera>& camera) const;

  Handle<Canvas> _parent;
  std::vector<Node> _nodes;
  std::optional<uint32_t> _nodesVersion;
};

void Describe(TypeBuilder<RenderMode>& type);

/// Lets the pointer reach the graphics of the canvas on its object.
class GraphicRaycaster final : public Component {
 public:
  static void Describe(TypeBuilder<GraphicRaycaster>& type) { type.Base<Component>(); }
};

/// Where a screen point lies in a rectangle's own space; empty if the rectangle is seen edge on or has no scale. The
/// camera is empty for an overlay.
std::optional<Vector2> ScreenPointToLocalPoint(const Transform& rectangle, Vector2 point, const Handle<Camera>& camera);

}  // namespace Engine
