/*
 * Binds the fields of the play templates, and of the plunger's effect rows, to their names in the
 * asset's data. Each row pairs one sling level with one effect, and the config holds a list of
 * such rows beside its single templates.
 */
#include "game/core/config/in_game_resource_config.h"

namespace Kesto::Brackle {

void PlungerEffect::Describe(TypeBuilder<PlungerEffect>& type) {
  // The level has no Needed mark and starts at 0, while the effect starts as an empty reference
  // and carries the mark.
  type.Field("slingLevel", &PlungerEffect::slingLevel).Field("effect", &PlungerEffect::effect, Needed{});
}

void InGameResourceConfig::Describe(TypeBuilder<InGameResourceConfig>& type) {
  // The peg, the bar and the plunger effects have no Needed mark, so their users must allow for an
  // empty reference or list.
  type.Base<Config>()
      .Field("mainUITemplate", &InGameResourceConfig::mainUITemplate, Needed{})
      .Field("nextStageUITemplate", &InGameResourceConfig::nextStageUITemplate, Needed{})
      .Field("peg", &InGameResourceConfig::peg)
      .Field("bar", &InGameResourceConfig::bar)
      .Field("explode", &InGameResourceConfig::explode, Needed{})
      .Field("hitBallEffect", &InGameResourceConfig::hitBallEffect, Needed{})
      .Field("breakCageEffect", &InGameResourceConfig::breakCageEffect, Needed{})
      .Field("hpViewer", &InGameResourceConfig::hpViewer, Needed{})
      .Field("bomb", &InGameResourceConfig::bomb, Needed{})
      .Field("enhancedBomb", &InGameResourceConfig::enhancedBomb, Needed{})
      .Field("enhancedExplosion", &InGameResourceConfig::enhancedExplosion, Needed{})
      .Field("acquireItemEffect", &InGameResourceConfig::acquireItemEffect, Needed{})
      .Field("shotItemUseEffect", &InGameResourceConfig::shotItemUseEffect, Needed{})
      .Field("powerUpEffect", &InGameResourceConfig::powerUpEffect, Needed{})
      .Field("electrification", &InGameResourceConfig::electrification, Needed{})
      .Field("bounceBallEffect", &InGameResourceConfig::bounceBallEffect, Needed{})
      .Field("bounceBombEffect", &InGameResourceConfig::bounceBombEffect, Needed{})
      .Field("plungerEffects", &InGameResourceConfig::plungerEffects)
      .Field("burningEffect", &InGameResourceConfig::burningEffect, Needed{});
}

}  // namespace Kesto::Brackle
