#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// A particle effect that plays once it is attached, and detaches itself when its last system has died out.
class Vfx final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<Vfx>& type);

  /// A new effect in the world, not yet attached.
  static Handle<Vfx> Place(const GameContext& context, const TemplateRef<Vfx>& source, Vector3 position);

  /// Raised once, when the main system has played its duration.
  Event<>& OnFinished() { return _onFinished; }

  /// Attaches the effect and ends with `OnFinished`; or as cancelled, if the effect goes before that.
  Task<> PlayAsync(GameContext& context, CancellationToken token = {});

  /// Until the time is over, a system that reaches `hitStopAt` stands still there.
  Task<> HitStop(float duration);

  Task<> OnAttach(GameContext& context) override;
  void OnUpdate(GameContext& context) override;

 private:
  Task<> FreezeAtHitStop(Handle<ParticleSystem> system, CancellationToken token);

  float hitStopAt = -1;
  /// By default the longest.
  Handle<ParticleSystem> mainParticleSystem;
  std::vector<Handle<ParticleSystem>> _particleSystems;
  bool _isFinished = false;
  Event<> _onFinished;
};

/// Whether any of them will still show something.
bool IsAnyRunning(std::span<const Handle<ParticleSystem>> systems);

}  // namespace Kesto::Brackle
