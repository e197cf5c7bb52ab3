/*
 * Describes the locator and its weighted rows to the type system by field name, and draws an enemy
 * template from those rows.
 */
#include "game/play/enemies/enemy_locator.h"

namespace Kesto::Brackle {

void EnemyProbability::Describe(TypeBuilder<EnemyProbability>& type) {
  // `Enemy` is needed only on rows that can be drawn; one that `IsNeverDrawn` accepts may leave it
  // empty.
  type.Field("Weight", &EnemyProbability::_weight)
      .Field("Enemy", &EnemyProbability::_enemy, Needed{.unless = &IsNeverDrawn<EnemyProbability>});
}

void EnemyConfig::Describe(TypeBuilder<EnemyConfig>& type) { type.Field("Probabilities", &EnemyConfig::Probabilities); }

TemplateRef<Enemy> EnemyConfig::LotEnemyTemplate(Wexlor::Randoms::IRandom& random) const {
  // No row drawn becomes an empty reference, which the caller has to check before using.
  const EnemyProbability* row = DrawLot(Probabilities, random);
  return row ? row->Enemy() : TemplateRef<Enemy>();
}

void EnemyLocator::Describe(TypeBuilder<EnemyLocator>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("EnemyConfig", &EnemyLocator::_enemyConfig)
      .Field("moveFrom", &EnemyLocator::moveFrom)
      .Field("moveTo", &EnemyLocator::moveTo)
      .Field("moveDuration", &EnemyLocator::moveDuration)
      .Field("moveInitialInterpolation", &EnemyLocator::moveInitialInterpolation)
      .Field("moveEasingType", &EnemyLocator::moveEasingType);
}

}  // namespace Kesto::Brackle
