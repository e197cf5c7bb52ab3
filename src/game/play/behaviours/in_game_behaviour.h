#pragma once

#include "framework/math/qn_easing.h"
#include "game/core/behaviours/game_behaviour.h"

namespace Kesto::Brackle {

using EasingType = Quarn::Core::QnEasing::Type;

/// The base of everything in the game scene. Its two motions run on the game clock, and end as cancelled if it is
/// destroyed. Starting one hides the object until the next update pass, unless the caller shows it again.
class InGameBehaviour : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<InGameBehaviour>& type) { type.Base<GameBehaviour>(); }

  /// Ends with the object exactly at `target`, in the world.
  Task<> MoveTo(Vector3 target, float duration, EasingType easingType);

  /// Grows the object from nothing to the scale that it has now.
  Task<> Spawn(float duration, EasingType easingType);
};

/// Marks a behaviour that is detached before the next stage is prepared.
class IStageBehaviour : public virtual IGameBehaviour {
 public:
  static void Describe(TypeBuilder<IStageBehaviour>& type) { type.Interface().Implements<IGameBehaviour>(); }
};

}  // namespace Kesto::Brackle
