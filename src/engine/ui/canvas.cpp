/*
 * Fits canvases to the screen, and draws and hit-tests the graphics below them. A canvas flattens
 * its objects, parents before children, into a list of nodes; the `end` of a node is the index
 * just past its descendants. `DrawNodes` and `RaycastNodes` recurse over ranges of that list, so
 * skipping a node skips its whole subtree. `RefreshNodes` must run before either of them.
 */
#include "engine/ui/canvas.h"

#include "engine/core/console.h"
#include "engine/platform/application.h"
#include "engine/scene/active_list.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_layout_group.h"

namespace Engine {
namespace {

struct CanvasEvents {
  Event<> willRender;
};

// Each mask owns one bit of the stencil buffer.
constexpr int MaxMaskDepth = 8;

// Passes where the bits of all outer masks are set: depth 2 compares the two lowest bits with 3.
// Depth 0 tests nothing.
StencilState InsideMasks(int depth) {
  const int bits = (1 << depth) - 1;
  return depth == 0 ? StencilState{}
                    : StencilState{.comparison = Comparison::Equal, .reference = bits, .readMask = bits};
}

// Sets or clears the bit of the mask at this depth, where all the outer masks let it through. At
// depth 1 the outer bits are 1, and the reference is 3 to set the bit or 1 to clear it.
StencilState WritingMask(int depth, bool isSet, bool writesColor) {
  const int outer = (1 << depth) - 1;
  return {Comparison::Equal, StencilOperation::Replace, isSet ? outer | 1 << depth : outer, outer, 1 << depth,
          writesColor};
}

// A graphic without a `RectTransform` covers nothing, nor does one whose plane the pointer's ray
// cannot meet.
bool Covers(const Graphic& graphic, Vector2 point, const Handle<Camera>& camera) {
  const auto* rect = dynamic_cast<const RectTransform*>(&graphic.GetTransform());
  const auto local = rect ? ScreenPointToLocalPoint(*rect, point, camera) : std::nullopt;
  return local && rect->LocalRect().Contains(*local);
}

}  // namespace

void Describe(TypeBuilder<RenderMode>& type) {
  type.Values({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
               {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
               {"WorldSpace", RenderMode::WorldSpace}});
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<Drawable>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("extraTexCoords", &Canvas::extraTexCoords);
}

Event<>& Canvas::WillRenderCanvases() { return ProcessState<CanvasEvents>().willRender; }

// Canvases get their size before the layout groups run, and listeners are called after both.
void Canvas::UpdateAll() {
  ActiveList<Canvas>::ForEach([](Canvas& canvas) { canvas.Deliver("layout", [&] { canvas.FitToScreen(); }); });
  HorizontalLayoutGroup::UpdateAll();
  RunLogged("WillRenderCanvases", [] { WillRenderCanvases().Raise(); });
}

// The search includes the object itself, so `FindParent` starts it one level up, or a canvas would
// find itself.
Handle<Canvas> Canvas::Above(const SceneObject& object) {
  if (auto* canvas = FindActive<Canvas>(object)) return canvas;
  return object.Parent() ? Above(*object.Parent()) : nullptr;
}

Canvas& Canvas::RootCanvas() { return _parent ? _parent->RootCanvas() : *this; }

// The outermost canvas decides. Null means that screen coordinates serve as world coordinates,
// which is also what a camera canvas without a camera gets.
Handle<Camera> Canvas::EventCamera() const {
  if (_parent) return _parent->EventCamera();
  if (renderMode == RenderMode::WorldSpace && !worldCamera) return Camera::Main();
  return renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera;
}

void Canvas::OnActivated() {
  Drawable::OnActivated();
  ActiveList<Canvas>::Add(*this);
  FindParent();
}

void Canvas::OnDeactivated() {
  ActiveList<Canvas>::Remove(*this);
  Drawable::OnDeactivated();
}

void Canvas::FindParent() {
  _parent = Owner().Parent() ? Above(*Owner().Parent()) : nullptr;
  FitToScreen();
}

void Canvas::FitToScreen() {
  if (_parent || renderMode == RenderMode::WorldSpace) return;
  const Vector2 screen = Application::GetScreen().size;
  const auto scaler = Owner().GetComponent<CanvasScaler>();
  const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFor(screen) : 1;
  RectTransform& rect = RectTransformOf(*this);
  rect.SetPivot(Vector2(0.5f));
  // On a screen of 1920 by 1080, a scale of 2 gives a rectangle of 960 by 540, which the local
  // scale then enlarges to the full screen.
  rect.SetSizeDelta(screen / scale);
  if (const auto camera = EventCamera()) {
    rect.SetPosition(camera->ScreenToWorldPoint({screen / 2.0f, planeDistance}));
    rect.SetRotation(camera->GetTransform().Rotation());
    // Twice the half height over the screen's height is the world size of a pixel. With a half
    // height of 5 and 1080 pixels, a rectangle 1080 high comes out 10 units high.
    rect.SetLocalScale(Vector3(scale * 2 * camera->HalfHeightAt(planeDistance) / screen.y));
  } else {
    rect.SetPosition(Vector3(screen / 2.0f, 0));
    rect.SetLocalScale(Vector3(scale));
  }
}

void Canvas::RefreshNodes() {
  // Stores the new version while comparing the old one, and keeps the list if they agree.
  if (std::exchange(_nodesVersion, Owner().StructureVersion()) == Owner().StructureVersion()) return;
  _nodes.clear();
  AddNodes(Owner());
}

void Canvas::AddNodes(const SceneObject& object) {
  const auto nested = &object == &Owner() ? nullptr : object.GetComponent<Canvas>();
  // A nested canvas with its own sorting is left out with all below it, as is a disabled one.
  if (!object.IsActiveInHierarchy() || (nested && (nested->overrideSorting || !nested->IsEnabled()))) return;

  Node node{FindActive<Graphic>(object), FindActive<CanvasRenderer>(object), FindActive<CanvasGroup>(object)};
  // A mask needs a graphic to give it its shape. The walks rely on this and use the graphic of a
  // masking node unchecked.
  if (node.graphic) node.mask = FindActive<Mask>(object);
  const bool matters = node.graphic || node.group;
  // An index, because adding children may move the nodes. For a parent at 0 with two leaves, the
  // ends are 3, 2 and 3.
  const size_t index = _nodes.size();
  if (matters) _nodes.push_back(node);
  // Children are added even if this object gets no node; they then count as children of the
  // nearest ancestor that has one.
  for (const auto& child : object.Children()) AddNodes(*child);
  if (matters) _nodes[index].end = _nodes.size();
}

void Canvas::Draw(DrawList& list) {
  RefreshNodes();
  const float pixelsPerUnit = list.GetView().pixelsPerUnit * RootCanvas().GetTransform().WorldScale().x;
  DrawNodes(list, 0, _nodes.size(), 1, 0, pixelsPerUnit);
  // Leaves no mask in force for whatever is drawn next.
  list.SetStencil({});
}

void Canvas::Prepare(const View& view, const SceneObject& part, PrepareFor use) const {
  const Canvas* root = this;
  // Searches the hierarchy instead of using `_parent`, so the result does not depend on an
  // activation having set it.
  for (const SceneObject* above = Owner().Parent().Get(); above; above = above->Parent().Get()) {
    if (const auto canvas = above->GetComponent<Canvas>()) root = canvas.Get();
  }
  const float pixelsPerUnit = view.pixelsPerUnit * root->GetTransform().WorldScale().x;
  const auto prepare = [pixelsPerUnit, use](const auto& self, const SceneObject& object) -> void {
    for (const auto& component : object.Components()) {
      if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) graphic->Prepare(pixelsPerUnit, use);
    }
    for (const auto& child : object.Children()) {
      // Inactive children are prepared just for later use; the part itself is prepared in either
      // case.
      if (child->IsActive() || use == PrepareFor::Later) self(self, *child);
    }
  };
  prepare(prepare, part);
}

void Canvas::DrawNodes(DrawList& list, size_t begin, size_t end, float outerAlpha, int maskDepth,
                       float pixelsPerUnit) const {
  for (size_t i = begin; i < end; i = _nodes[i].end) {
    const Node& node = _nodes[i];
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is skipped.
    const float alpha = outerAlpha * (node.group ? Clamp01(node.group->alpha) : 1);
    if (alpha <= 0) continue;
    // Beyond the last stencil bit a mask no longer clips, and its graphic is drawn like any other.
    const bool masks = node.mask && maskDepth < MaxMaskDepth;
    if (node.graphic) {
      list.SetStencil(masks ? WritingMask(maskDepth, true, node.mask->showsGraphic)
                            : InsideMasks(node.graphic->IsMaskable() ? maskDepth : 0));
      node.graphic->Draw(list, alpha, pixelsPerUnit);
      if (node.renderer) node.renderer->Draw(list, alpha);
    }
    DrawNodes(list, i + 1, node.end, alpha, maskDepth + masks, pixelsPerUnit);
    if (masks) {
      // Draws the shape again without colour to clear its bit. Otherwise the next mask at this
      // depth would also let its children show through this one's area.
      list.SetStencil(WritingMask(maskDepth, false, false));
      node.graphic->Draw(list, alpha, pixelsPerUnit);
    }
  }
}

Graphic* Canvas::Raycast(Vector2 point) {
  RefreshNodes();
  return RaycastNodes(0, _nodes.size(), point, EventCamera());
}

// Returns the last hit in drawing order: children win over their parent, and later siblings over
// earlier ones. A group that does not block raycasts hides its subtree from the search, and so
// does a mask that the point is outside of.
Graphic* Canvas::RaycastNodes(size_t begin, size_t end, Vector2 point, const Handle<Camera>& camera) const {
  Graphic* topmost = nullptr;
  for (size_t i = begin; i < end; i = _nodes[i].end) {
    const Node& node = _nodes[i];
    if ((node.group && !node.group->blocksRaycasts) || (node.mask && !Covers(*node.graphic, point, camera))) continue;
    if (node.graphic && node.graphic->IsRaycastTarget() && Covers(*node.graphic, point, camera)) topmost = node.graphic;
    if (Graphic* inner = RaycastNodes(i + 1, node.end, point, camera)) topmost = inner;
  }
  return topmost;
}

std::optional<Vector2> ScreenPointToLocalPoint(const Transform& rectangle, Vector2 point,
                                               const Handle<Camera>& camera) {
  const Vector3 origin = camera ? camera->ScreenToWorldPoint({point, 0}) : Vector3(point, 0);
  // The ray runs through the screen point at depths 0 and 1. It needs no unit length, since the
  // division by `approach` below cancels it.
  const Vector3 direction = camera ? camera->ScreenToWorldPoint({point, 1}) - origin : Vector3(0, 0, 1);
  const float approach = glm::dot(direction, rectangle.Forward());
  // The ray runs along the plane and never meets it, or the rectangle is flattened to nothing and
  // has no inverse.
  if (std::abs(approach) < 1e-6f || rectangle.WorldScale().x == 0 || rectangle.WorldScale().y == 0) return std::nullopt;
  const float distance = glm::dot(rectangle.Position() - origin, rectangle.Forward()) / approach;
  return Vector2(rectangle.InverseTransformPoint(origin + direction * distance));
}

}  // namespace Engine
