#include "game/core/config/in_game_resource_config.h"

namespace Kesto::Brackle {

void PlungerEffect::Describe(TypeBuilder<PlungerEffect>& type) {
  type.Field("slingLevel", &PlungerEffect::slingLevel).Field("effect", &PlungerEffect::effect);
}

void InGameResourceConfig::Describe(TypeBuilder<InGameResourceConfig>& type) {
  type.Base<Config>()
      .Field("mainUITemplate", &InGameResourceConfig::mainUITemplate)
      .Field("nextStageUITemplate", &InGameResourceConfig::nextStageUITemplate)
      .Field("peg", &InGameResourceConfig::peg)
      .Field("bar", &InGameResourceConfig::bar)
      .Field("explode", &InGameResourceConfig::explode)
      .Field("hitBallEffect", &InGameResourceConfig::hitBallEffect)
      .Field("breakCageEffect", &InGameResourceConfig::breakCageEffect)
      .Field("hpViewer", &InGameResourceConfig::hpViewer)
      .Field("bomb", &InGameResourceConfig::bomb)
      .Field("enhancedBomb", &InGameResourceConfig::enhancedBomb)
      .Field("enhancedExplosion", &InGameResourceConfig::enhancedExplosion)
      .Field("acquireItemEffect", &InGameResourceConfig::acquireItemEffect)
      .Field("shotItemUseEffect", &InGameResourceConfig::shotItemUseEffect)
      .Field("powerUpEffect", &InGameResourceConfig::powerUpEffect)
      .Field("electrification", &InGameResourceConfig::electrification)
      .Field("bounceBallEffect", &InGameResourceConfig::bounceBallEffect)
      .Field("bounceBombEffect", &InGameResourceConfig::bounceBombEffect)
      .Field("plungerEffects", &InGameResourceConfig::plungerEffects)
      .Field("burningEffect", &InGameResourceConfig::burningEffect);
}

}  // namespace Kesto::Brackle
