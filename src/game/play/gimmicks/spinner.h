#pragma once

#include "game/core/store/stage/field_state.h"
#include "game/play/gimmicks/gimmick.h"

namespace Kesto::Brackle {

/// Turns its object, except while time is frozen.
class Spinner final : public Gimmick {
 public:
  static void Describe(TypeBuilder<Spinner>& type) {
    type.Base<Gimmick>().Field("angularVelocity", &Spinner::angularVelocity);
  }

  Task<> OnAttach(GameContext& context) override;
  void OnPhysicsStep(GameContext& context) override;

 private:
  /// Degrees a second, anticlockwise.
  float angularVelocity = 0;
  StateRef<FieldState> _fieldState;
};

}  // namespace Kesto::Brackle
