#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "game/core/config/config.h"

namespace Kesto::Brackle {

class Electrification;
class Explosion;
class HpViewer;
class InGameUI;
class NextStageUI;
class Shot;
class Vfx;

/// What shows at the plunger while the player pulls at a level.
class PlungerEffect {
 public:
  static void Describe(TypeBuilder<PlungerEffect>& type);

  int SlingLevel() const { return slingLevel; }
  const TemplateRef<Vfx>& Effect() const { return effect; }

 private:
  int slingLevel = 0;
  TemplateRef<Vfx> effect;
};

/// The templates that play places, other than stages and what they hold.
class InGameResourceConfig final : public Config<InGameResourceConfig> {
 public:
  static void Describe(TypeBuilder<InGameResourceConfig>& type);

  // Those that the game takes for a component name it, so that a template without one at its root is refused.
  TemplateRef<InGameUI> mainUITemplate;
  TemplateRef<NextStageUI> nextStageUITemplate;
  TemplateRef<> peg;
  TemplateRef<> bar;
  TemplateRef<Explosion> explode;
  TemplateRef<Vfx> hitBallEffect;
  TemplateRef<Vfx> breakCageEffect;

  const TemplateRef<Brackle::HpViewer>& HpViewer() const { return hpViewer; }
  const TemplateRef<Shot>& Bomb() const { return bomb; }
  const TemplateRef<Shot>& EnhancedBomb() const { return enhancedBomb; }
  const TemplateRef<Explosion>& EnhancedExplosion() const { return enhancedExplosion; }
  const TemplateRef<Vfx>& AcquireItemEffect() const { return acquireItemEffect; }
  const TemplateRef<Vfx>& ShotItemUseEffect() const { return shotItemUseEffect; }
  const TemplateRef<>& PowerUpEffect() const { return powerUpEffect; }
  const TemplateRef<Brackle::Electrification>& Electrification() const { return electrification; }
  const TemplateRef<>& BounceBallEffect() const { return bounceBallEffect; }
  const TemplateRef<>& BounceBombEffect() const { return bounceBombEffect; }
  const std::vector<PlungerEffect>& PlungerEffects() const { return plungerEffects; }
  const TemplateRef<>& BurningEffect() const { return burningEffect; }

 private:
  TemplateRef<Brackle::HpViewer> hpViewer;
  TemplateRef<Shot> bomb;
  TemplateRef<Shot> enhancedBomb;
  TemplateRef<Explosion> enhancedExplosion;
  TemplateRef<Vfx> acquireItemEffect;
  TemplateRef<Vfx> shotItemUseEffect;
  TemplateRef<> powerUpEffect;
  TemplateRef<Brackle::Electrification> electrification;
  TemplateRef<> bounceBallEffect;
  TemplateRef<> bounceBombEffect;
  std::vector<PlungerEffect> plungerEffects;
  TemplateRef<> burningEffect;
};

}  // namespace Kesto::Brackle
