/*
 * Holds what is needed to pick an enemy and send it on patrol. Each row pairs a weight with an
 * enemy template, a config gathers the rows and draws one using a random source passed in, and the
 * locator carries that config together with the end points and timing of the patrol. The locator
 * itself only stores these values and hands them out.
 */
#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "game/core/context/lot.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

class Enemy;

class EnemyProbability final : public ILotContent {
 public:
  static void Describe(TypeBuilder<EnemyProbability>& type);

  float Weight() const override { return _weight; }
  void SetWeight(float weight) { _weight = weight; }
  // The qualified name is needed because this method hides the class `Enemy` within the scope.
  const TemplateRef<Brackle::Enemy>& Enemy() const { return _enemy; }

 private:
  float _weight = 0;
  TemplateRef<Brackle::Enemy> _enemy;
};

struct EnemyConfig {
  std::vector<EnemyProbability> Probabilities;

  static void Describe(TypeBuilder<EnemyConfig>& type);

  /// Empty if no row has any weight.
  TemplateRef<Enemy> LotEnemyTemplate(Wexlor::Randoms::IRandom& random) const;
};

/// Where a stage gets an enemy, drawn by lot, and how that patrols. It is never attached.
class EnemyLocator final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<EnemyLocator>& type);

  const Brackle::EnemyConfig& EnemyConfig() const { return _enemyConfig; }
  void SetEnemyConfig(Brackle::EnemyConfig config) { _enemyConfig = std::move(config); }

  const Handle<Transform>& MoveFromTransform() const { return moveFrom; }
  const Handle<Transform>& MoveToTransform() const { return moveTo; }
  /// Of one leg, in seconds.
  float MoveDuration() const { return moveDuration; }
  float MoveInitialInterpolation() const { return moveInitialInterpolation; }
  EasingType MoveEasingType() const { return moveEasingType; }

 private:
  Brackle::EnemyConfig _enemyConfig;
  Handle<Transform> moveFrom;
  Handle<Transform> moveTo;
  // The defaults here and below equal those in `Enemy`.
  float moveDuration = 5;
  float moveInitialInterpolation = 0.5f;
  EasingType moveEasingType{};
};

}  // namespace Kesto::Brackle
