#pragma once

#include <memory>
#include <vector>

#include "engine/particles/particle_system_renderer.h"
#include "engine/ui/graphic.h"

namespace Pavik::EffectMaterialGenerator {

/// Draws the particle system on its object as a graphic of the canvas, ordered and masked like any other, in place of
/// the system's own renderer. Connectors that lie below another take its scale.
class CanvasParticleConnector : public Engine::Graphic {
 public:
  static void Describe(Engine::TypeBuilder<CanvasParticleConnector>& type);

  /// Updates every active connector. It runs by itself before the canvases are drawn.
  static void UpdateMeshes();

  void Initialize(Engine::Handle<Engine::ParticleSystem> ps, Engine::Handle<Engine::ParticleSystemRenderer> psRenderer);
  /// `additionalChannels` is the number of floats of custom data that a particle has.
  void UpdateParameters(float scale, bool drawTrailInFrontOfCore, bool ignoreParent, int additionalChannels);

  /// The parent connector's own scale, if there is a parent.
  float ParticleScale() const { return _parentConnector ? _parentConnector->_scale : _scale; }
  const std::vector<Engine::Handle<CanvasParticleConnector>>& ChildParticleEffectList() const { return _children; }

  /// The renderer's material for the particles.
  Engine::Handle<Engine::Material> Material() const { return _psRenderer ? _psRenderer->MaterialAt(0) : nullptr; }
  void SetMaterial(const Engine::Handle<Engine::Material>& material);
  /// Confines the material to the masks above this graphic. It is changed in place, and returned.
  Engine::Handle<Engine::Material> GetModifiedMaterial(const Engine::Handle<Engine::Material>& baseMaterial);

  /// Asks the canvas for the texture coordinates that the custom data travels in.
  void SetAdditionalUVChannels() const;

  /// Bakes the particles for this frame. It does nothing while the system, its renderer, a canvas or a camera is
  /// missing.
  virtual void UpdateMesh();
  virtual void SetParent(Engine::Handle<CanvasParticleConnector> parentParticleEffect);

  bool IsRaycastTarget() const override { return false; }

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnParentChanged() override;

 private:
  Engine::Matrix4 BakedToLocal(Engine::Vector3 canvasScale) const;
  void CompensateMovement(Engine::Vector3 canvasScale);

  float _scale = 1;
  bool _drawTrailInFrontOfCore = false;
  bool _ignoreParent = false;
  int _additionalChannels = 0;
  Engine::Handle<Engine::ParticleSystem> _ps;
  Engine::Handle<Engine::ParticleSystemRenderer> _psRenderer;
  Engine::Handle<Engine::CanvasRenderer> _canvasRenderer;
  std::shared_ptr<Engine::Mesh> _particleMesh;
  Engine::Handle<CanvasParticleConnector> _parentConnector;
  std::vector<Engine::Handle<CanvasParticleConnector>> _children;
  Engine::Vector3 _lastPosition;
  bool _hasBeenMasked = false;
};

}  // namespace Pavik::EffectMaterialGenerator
