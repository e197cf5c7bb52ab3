/*
 * Gives the easing curves their names in files and computes them, each running from 0 to 1.
 */
#include "engine/animation/ease.h"

#include "engine/core/type_builder.h"

namespace Engine {

void Describe(TypeBuilder<Ease>& type) {
  using enum Ease;
  type.Values({{"Linear", Linear}, {"Step", Step}, {"In", In}, {"Out", Out}, {"InOut", InOut}, {"Back", Back}});
}

float Apply(Ease ease, float progress) {
  constexpr float Overshoot = 1.7f;
  const float rest = 1 - progress;
  switch (ease) {
    case Ease::Step:
      return progress < 1 ? 0 : 1;
    case Ease::In:
      return progress * progress * progress;
    case Ease::Out:
      return 1 - rest * rest * rest;
    case Ease::InOut:
      return progress * progress * (3 - 2 * progress);
    case Ease::Back:
      // At progress 0 this is 1 + (1.7 - 2.7) = 0; at 0.5 it is already 1.0875, and it falls back
      // to 1 at the end.
      return 1 + rest * rest * (Overshoot - (Overshoot + 1) * rest);
    default:
      return progress;
  }
}

}  // namespace Engine
