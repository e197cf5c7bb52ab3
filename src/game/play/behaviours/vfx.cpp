/*
 * Plays a group of particle systems as one effect and tells when it is over. Attaching collects
 * the child systems and settles on a main one; updates watch that one for the finish event and the
 * whole group for the detach. A hit stop runs beside this, pausing systems through short-lived
 * waiting tasks.
 */
#include "game/play/behaviours/vfx.h"

#include <algorithm>

#include "engine/tasks/waits.h"
#include "game/core/context/game_context.h"
#include "game/core/util/resource_helper.h"

namespace Kesto::Brackle {

void Vfx::Describe(TypeBuilder<Vfx>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("hitStopAt", &Vfx::hitStopAt)
      .Field("mainParticleSystem", &Vfx::mainParticleSystem);
}

Handle<Vfx> Vfx::Place(const GameContext& context, const TemplateRef<Vfx>& source, Vector3 position) {
  const Handle<Vfx> effect = ResourceHelper::Instantiate(source, context.World());
  effect->GetTransform().SetPosition(position);
  return effect;
}

Task<> Vfx::PlayAsync(GameContext& context, CancellationToken token) {
  co_await context.AttachAsync(*this);
  // The effect's own destroy token is linked in, or a destroyed effect would leave the caller
  // waiting for an event that cannot come.
  const auto cancellation = CancellationSource::Linked({token, DestroyToken()});
  co_await NextRaise(_onFinished, cancellation.Token());
}

Task<> Vfx::HitStop(float duration) {
  const CancellationSource freezes;
  // A system that has not reached the point when the time is over must not be paused later, so
  // leaving drops the waits still open.
  const ScopeExit dropFreezes([&] { freezes.Cancel(); });
  for (const auto& system : _particleSystems) {
    // With `hitStopAt` 0.2, a system at 0.1 is watched and one at 0.3 plays on.
    if (system && system->IsRunning() && system->Time() <= hitStopAt) Forget(FreezeAtHitStop(system, freezes.Token()));
  }
  co_await Delay(std::max(0, WholeMilliseconds(duration)));
  for (const auto& system : _particleSystems) {
    if (system && system->IsRunning()) system->Play();
  }
}

Task<> Vfx::FreezeAtHitStop(Handle<ParticleSystem> system, CancellationToken token) {
  co_await WaitWhile([&] { return system && system->Time() < hitStopAt; }, token);
  if (system) system->Pause();
}

Task<> Vfx::OnAttach(GameContext& context) {
  _particleSystems = Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
  _isFinished = false;
  // The largest of an empty range is undefined, hence the check. On equal durations the first
  // system wins.
  if (!mainParticleSystem && !_particleSystems.empty()) {
    mainParticleSystem = std::ranges::max(_particleSystems, {}, [](const auto& system) { return system->duration; });
  }
  return InGameBehaviour::OnAttach(context);
}

void Vfx::OnUpdate(GameContext&) {
  if (!_isFinished && mainParticleSystem && mainParticleSystem->Time() >= mainParticleSystem->duration) {
    _isFinished = true;
    _onFinished.Raise();
  }
  if (!IsAnyRunning(_particleSystems)) Detach();
}

bool IsAnyRunning(std::span<const Handle<ParticleSystem>> systems) {
  return std::ranges::any_of(systems, [](const auto& system) { return system && system->IsRunning(); });
}

}  // namespace Kesto::Brackle
