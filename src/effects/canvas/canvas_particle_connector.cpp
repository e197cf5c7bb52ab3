/*
 * Draws a particle system as part of a canvas. Active connectors stand in one process-wide list,
 * and a single subscription, held while that list is not empty, updates them before the canvases
 * render. Each update shifts world-space particles to make up for the emitter's movement, bakes
 * them through CanvasMeshGenerator with a matrix into local space, and then adjusts the stencil
 * settings of the materials. Connectors also form a tree of their own, with links in both
 * directions, which SetParent keeps consistent as they are activated, deactivated or moved.
 */
#include "effects/canvas/canvas_particle_connector.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "effects/canvas/canvas_mesh_generator.h"
#include "effects/canvas/ui_overlay_effect_camera.h"
#include "effects/pools/object_handler.h"
#include "engine/core/process_state.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

using Engine::Matrix4;
using Engine::Vector3;

// Added to a scale before it is inverted.
constexpr float MinimumScale = 1e-7f;
constexpr int StencilBits = 8;
constexpr int AllColors = 15;

struct Connectors {
  std::vector<Engine::Handle<CanvasParticleConnector>> active;
  Engine::Subscription willRender;
};

struct StencilIds {
  Engine::PropertyId reference = "_Stencil", operation = "_StencilOp", comparison = "_StencilComp";
  Engine::PropertyId readMask = "_StencilReadMask", writeMask = "_StencilWriteMask", colorMask = "_ColorMask";
};

Matrix4 Scaling(Vector3 scale) { return glm::scale(Matrix4(1), scale); }

// An overlay canvas gets a camera from UIOverlayEffectCamera; others use the root's camera or else
// the main one. The result can be empty, and UpdateMesh then stops before baking.
Engine::Handle<Engine::Camera> BakingCameraOf(Engine::Canvas& canvas) {
  Engine::Canvas& root = canvas.RootCanvas();
  if (root.renderMode == Engine::RenderMode::ScreenSpaceOverlay)
    return UIOverlayEffectCamera::GetCameraForOverlay(root);
  if (root.worldCamera) return root.worldCamera;
  return Engine::Camera::Main();
}

}  // namespace

void CanvasParticleConnector::Describe(Engine::TypeBuilder<CanvasParticleConnector>& type) {
  type.Base<Graphic>()
      .Field("_scale", &CanvasParticleConnector::_scale)
      .Field("_drawTrailInFrontOfCore", &CanvasParticleConnector::_drawTrailInFrontOfCore)
      .Field("_ignoreParent", &CanvasParticleConnector::_ignoreParent)
      .Field("_additionalChannels", &CanvasParticleConnector::_additionalChannels)
      .Field("_ps", &CanvasParticleConnector::_ps)
      .Field("_psRenderer", &CanvasParticleConnector::_psRenderer);
}

void CanvasParticleConnector::Initialize(Engine::Handle<Engine::ParticleSystem> ps,
                                         Engine::Handle<Engine::ParticleSystemRenderer> psRenderer) {
  _ps = std::move(ps);
  _psRenderer = std::move(psRenderer);
  // The canvas renderer draws the particles, so their own renderer must not draw them a second
  // time.
  if (_psRenderer) _psRenderer->SetEnabled(false);
  if (!_ps) return;
  const bool isLocal = _ps->scalingMode == Engine::ScalingMode::Local;
  _lastPosition = isLocal ? GetTransform().LocalPosition() : GetTransform().Position();
}

void CanvasParticleConnector::UpdateParameters(float scale, bool drawTrailInFrontOfCore, bool ignoreParent,
                                               int additionalChannels) {
  _scale = scale;
  _drawTrailInFrontOfCore = drawTrailInFrontOfCore;
  _additionalChannels = additionalChannels;
  // A new connector has looked for its parent before it is told not to.
  if (std::exchange(_ignoreParent, ignoreParent) != ignoreParent) OnParentChanged();
}

void CanvasParticleConnector::SetMaterial(const Engine::Handle<Engine::Material>& material) {
  // SetMaterials takes the whole list, so the trails' material in slot 1 is passed along to keep
  // it.
  if (_psRenderer && material != Material()) _psRenderer->SetMaterials({material, _psRenderer->MaterialAt(1)});
}

void CanvasParticleConnector::OnActivated() {
  Connectors& connectors = Engine::ProcessState<Connectors>();
  // Checked before this connector is added, so only the first active one subscribes.
  if (connectors.active.empty()) connectors.willRender = Engine::Canvas::WillRenderCanvases().Subscribe(UpdateMeshes);
  connectors.active.emplace_back(this);

  // Connectors further down may have been linked to one above this one, or to none, and must
  // search again now that this one is active.
  const auto below = Owner().GetComponentsInChildren<CanvasParticleConnector>();
  std::for_each(below.rbegin(), below.rend(), [](const auto& connector) { connector->OnParentChanged(); });

  _particleMesh = std::make_shared<Engine::Mesh>();
  _canvasRenderer = Owner().GetComponent<Engine::CanvasRenderer>();
  if (!_canvasRenderer) _canvasRenderer = Owner().AddComponent<Engine::CanvasRenderer>();
  Graphic::OnActivated();
}

void CanvasParticleConnector::OnDeactivated() {
  Connectors& connectors = Engine::ProcessState<Connectors>();
  std::erase(connectors.active, Engine::Handle(this));
  if (connectors.active.empty()) connectors.willRender.Reset();

  // The list is emptied first because SetParent on a child erases from its old parent's _children,
  // which would otherwise change during the loop. If A holds B and B holds C, deactivating B
  // leaves C under A.
  const auto children = std::exchange(_children, {});
  std::for_each(children.rbegin(), children.rend(), [this](const auto& child) {
    if (child) child->SetParent(_parentConnector);
  });
  // Only now, since the children above were handed to _parentConnector.
  SetParent(nullptr);

  ObjectHandler::Destroy(std::exchange(_particleMesh, nullptr));
  Graphic::OnDeactivated();
}

void CanvasParticleConnector::OnParentChanged() {
  Engine::Handle<CanvasParticleConnector> candidate;
  // An inactive connector, or one told to ignore its parent, keeps an empty candidate, and
  // SetParent then detaches it.
  if (IsActiveAndEnabled() && !_ignoreParent) {
    for (auto above = Owner().Parent(); above && !(candidate && candidate->IsEnabled()); above = above->Parent()) {
      candidate = above->GetComponent<CanvasParticleConnector>();
    }
  }
  SetParent(candidate);
  Graphic::OnParentChanged();
}

// Can be called again with the same parent without harm: the links change only for a different
// one, and the child is listed once. A connector is not accepted as its own parent.
void CanvasParticleConnector::SetParent(Engine::Handle<CanvasParticleConnector> parentParticleEffect) {
  const Engine::Handle<CanvasParticleConnector> self(this);
  if (parentParticleEffect != _parentConnector && parentParticleEffect != self) {
    if (_parentConnector) {
      // Children that no longer exist are swept out along with this one.
      std::erase_if(_parentConnector->_children, [&](const auto& child) { return !child || child == self; });
    }
    _parentConnector = std::move(parentParticleEffect);
  }
  if (_parentConnector && std::ranges::count(_parentConnector->_children, self) == 0) {
    _parentConnector->_children.push_back(self);
  }
}

void CanvasParticleConnector::UpdateMeshes() {
  const auto& active = Engine::ProcessState<Connectors>().active;
  // Goes by index and reads the size anew each time, because an update that activates or
  // deactivates a connector changes the list and would invalidate iterators.
  for (size_t i = 0; i < active.size(); ++i) {
    if (auto* connector = active[i].Get()) connector->Deliver("UpdateMesh", [&] { connector->UpdateMesh(); });
  }
}

void CanvasParticleConnector::UpdateMesh() {
  const auto canvas = GetCanvas();
  if (!_ps || !_psRenderer || !canvas || !_particleMesh) return;
  _psRenderer->SetEnabled(false);
  if (_psRenderer->renderMode == Engine::ParticleRenderMode::None) return;

  const bool followsHierarchy = _ps->scalingMode == Engine::ScalingMode::Hierarchy;
  // Under Hierarchy scaling the canvas's scale already acts on the particles as a parent's, so it
  // is not applied a second time.
  const Vector3 canvasScale = followsHierarchy ? Vector3(1) : canvas->RootCanvas().GetTransform().LocalScale();
  // Comes before the return for an empty system, so that _lastPosition keeps up with the emitter
  // even while there are no particles.
  if (_ps->simulationSpace == Engine::SimulationSpace::World) CompensateMovement(canvasScale);

  const bool useTrail = _ps->trails.isEnabled;
  // Hands over an empty mesh, or the last particles would stay on screen.
  if (_ps->Particles().empty()) return CanvasMeshGenerator::ResetMesh(*_particleMesh, *_canvasRenderer, useTrail);

  const auto camera = BakingCameraOf(*canvas);
  if (!camera) return;
  SetAdditionalUVChannels();
  CanvasMeshGenerator::UpdateMesh(*_particleMesh, *_psRenderer, *camera, BakedToLocal(canvasScale), *_canvasRenderer,
                                  _additionalChannels, useTrail, _drawTrailInFrontOfCore);
  // The materials are changed in place, so the returned handle is not needed.
  for (const auto& material : _canvasRenderer->materials) GetModifiedMaterial(material);
}

Matrix4 CanvasParticleConnector::BakedToLocal(Vector3 canvasScale) const {
  const Engine::Transform& transform = GetTransform();
  const Matrix4 unturn = glm::mat4_cast(glm::conjugate(transform.Rotation()));
  // An axis scaled to 0 gives a factor of ten million instead of infinity.
  const Matrix4 unscale = Scaling(1.0f / (transform.WorldScale() + MinimumScale));
  // Baked vertices are in world space, whichever space the particles move in.
  const Matrix4 toOrigin = glm::translate(Matrix4(1), -transform.Position());
  const bool isWorld = _ps->simulationSpace == Engine::SimulationSpace::World;
  // The factors act from right to left: move the emitter to the origin, undo its rotation and
  // scale, then magnify. With the emitter at x = 5, unrotated, at world scale 2, and a particle
  // scale of 10 on a canvas of scale 1, a vertex at x = 7 goes to 2, then 1, then 10.
  return Scaling(ParticleScale() * canvasScale) * (isWorld ? unscale * unturn : unturn * unscale) * toOrigin;
}

void CanvasParticleConnector::CompensateMovement(Vector3 canvasScale) {
  // Particles are magnified about the emitter, so those in the world would be flung the other way when it moves.
  const Vector3 position = GetTransform().Position();
  const Vector3 move = position - std::exchange(_lastPosition, position);
  // The position has been recorded by now even when nothing is shifted. A particle scale of zero
  // has no inverse.
  if (move == Vector3(0) || std::abs(ParticleScale()) < 8 * std::numeric_limits<float>::denorm_min()) return;

  // For a move of 10 and a total scale of 5 the shift is 10 * (1 - 1/5) = 8. Unshifted, a particle
  // would end up 5 * 10 - 10 = 40 too far back, and 8 magnified by 5 makes up exactly that.
  const Vector3 shift = move * (1.0f - 1.0f / (canvasScale * ParticleScale()));
  const auto particles = _ps->Particles();
  const auto trails = _ps->Trails();
  for (size_t i = 0; i < particles.size(); ++i) {
    // One that was born in this frame started from where the emitter is now.
    if (particles[i].age == 0 && !_ps->IsPaused()) continue;
    particles[i].position += shift;
    // Trails share the particles' index, and there can be fewer of them.
    if (i >= trails.size()) continue;
    for (Vector3& point : trails[i]) point += shift;
  }
}

Engine::Handle<Engine::Material> CanvasParticleConnector::GetModifiedMaterial(
    const Engine::Handle<Engine::Material>& baseMaterial) {
  static const StencilIds ids;
  if (!baseMaterial) return baseMaterial;
  Engine::PropertyBlock& properties = baseMaterial->Properties();
  // Deeper nesting is cut to the eight bits used for the stencil value.
  const int depth = Engine::FindActive<Engine::Mask>(Owner()) ? 0 : std::min(StencilDepth(), StencilBits);
  if (depth == 0) {
    // The test of a mask that it has left would hide it for good.
    if (_hasBeenMasked) properties.SetInt(ids.comparison, static_cast<int>(Engine::Comparison::Disabled));
    return baseMaterial;
  }
  _hasBeenMasked = true;
  // Each level of masking has a bit of its own, so depth 3 gives binary 111, or 7. The test passes
  // only where all three are set.
  const int bits = (1 << depth) - 1;
  properties.SetInt(ids.reference, bits);
  properties.SetInt(ids.operation, static_cast<int>(Engine::StencilOperation::Keep));
  properties.SetInt(ids.comparison, static_cast<int>(Engine::Comparison::Equal));
  properties.SetInt(ids.readMask, bits);
  // Together with Keep this leaves the stencil values as the masks wrote them, so the effect only
  // reads them.
  properties.SetInt(ids.writeMask, 0);
  properties.SetInt(ids.colorMask, AllColors);
  return baseMaterial;
}

// The division rounds up to whole coordinates, in step with CalcChannelsToUse: 2 floats need no
// extra one, 3 to 6 need one, 7 to 10 two and 11 to 14 three.
void CanvasParticleConnector::SetAdditionalUVChannels() const {
  const auto canvas = GetCanvas();
  if (!canvas) return;
  // Texture coordinate 0 has room for two floats beside the UV, and each of the other three for four.
  const int needed = (std::clamp(_additionalChannels, 2, 14) + 1) / 4;
  // The number is only ever raised, as others on the same canvas may need more than this
  // connector.
  canvas->extraTexCoords = std::max(canvas->extraTexCoords, needed);
}

}  // namespace Pavik::EffectMaterialGenerator
