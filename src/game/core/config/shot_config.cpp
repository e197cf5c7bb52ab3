/*
 * Describes a stage's weighted shot rows and magazine capacity, and draws one row to give its
 * template.
 */
#include "game/core/config/shot_config.h"

namespace Kesto::Brackle {

void ShotProbability::Describe(TypeBuilder<ShotProbability>& type) {
  // A row that can never be drawn may leave out its shot.
  type.Implements<ILotContent>()
      .Field("Weight", &ShotProbability::_weight)
      .Field("Shot", &ShotProbability::_shot, Needed{.unless = &IsNeverDrawn<ShotProbability>});
}

void ShotConfig::Describe(TypeBuilder<ShotConfig>& type) {
  type.Field("Probabilities", &ShotConfig::_probabilities)
      .Field("MagazineCapacity", &ShotConfig::_magazineCapacity, Within{0, MaxMagazineCapacity});
}

TemplateRef<Shot> ShotConfig::LotShotTemplate(Wexlor::Randoms::IRandom& random) const {
  const ShotProbability* row = DrawLot(_probabilities, random);
  // The draw gives null when it picks no row, which becomes an empty reference.
  return row ? row->Shot() : TemplateRef<Shot>();
}

}  // namespace Kesto::Brackle
