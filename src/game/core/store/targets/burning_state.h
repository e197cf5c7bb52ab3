#pragma once

#include "game/core/store/shots/damage.h"
#include "game/core/store/stage/time_state.h"

namespace Kesto::Brackle::inline Store {

/// A burn, and the source of its ticks' damage. It lives in its target's state, not in the context's store.
class BurningState final : public State, public IDamageSource {
 public:
  static void Describe(TypeBuilder<BurningState>& type) { type.Base<State>().Implements<IDamageSource>(); }

  BurningState(Store::BurningEmitter emitter, StateRef<TimeState> timeState)
      : _emitter(emitter), _lastEmitAt(timeState->Now()), _timeState(std::move(timeState)) {}

  /// Whether a tick is due: more than a span has passed since the last, or since ignition.
  bool CanEmit() const { return _timeState->Now() - _lastEmitAt > _emitter.DamageSpan && !IsExpired(); }
  bool IsExpired() const { return _emitCount >= static_cast<float>(_emitter.DamageContinuationCount); }

  Store::Damage Damage() const override { return _emitter.Damage; }
  float ExplosionForce() const override { return 0; }
  float ExplosionRadius() const override { return 0; }
  Vector2 Center() const override { return Vector2(0); }
  std::optional<Store::BurningEmitter> BurningEmitter() const override { return std::nullopt; }

  /// Counts a tick.
  void Hit(float) override {
    ++_emitCount;
    _lastEmitAt = _timeState->Now();
  }

 private:
  Store::BurningEmitter _emitter;
  float _lastEmitAt;
  float _emitCount = 0;
  StateRef<TimeState> _timeState;
};

}  // namespace Kesto::Brackle::inline Store
