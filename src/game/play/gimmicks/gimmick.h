#pragma once

#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// A piece of a stage's furniture. The stage attaches every one below it.
class Gimmick : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<Gimmick>& type) { type.Base<InGameBehaviour>().Implements<IStageBehaviour>(); }

 protected:
  Gimmick() = default;
};

}  // namespace Kesto::Brackle
