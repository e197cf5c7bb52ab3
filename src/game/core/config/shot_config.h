#pragma once

#include <vector>

#include "app/kesto.h"
#include "engine/assets/template.h"
#include "game/core/context/lot.h"

namespace Kesto::Brackle {

class Shot;

/// A shot template and its weight in the draws that fill the magazine.
class ShotProbability final : public ILotContent {
 public:
  static void Describe(TypeBuilder<ShotProbability>& type);

  float Weight() const override { return _weight; }
  const TemplateRef<Brackle::Shot>& Shot() const { return _shot; }

 private:
  float _weight = 0;
  TemplateRef<Brackle::Shot> _shot;
};

/// What a stage's magazine is filled from, and with how many shots it starts.
class ShotConfig {
 public:
  /// Each shot of the magazine is an object from the start of the stage.
  static constexpr int MaxMagazineCapacity = 100;

  static void Describe(TypeBuilder<ShotConfig>& type);

  const std::vector<ShotProbability>& Probabilities() const { return _probabilities; }
  int MagazineCapacity() const { return _magazineCapacity; }

  /// Empty if no row has any weight.
  TemplateRef<Shot> LotShotTemplate(Wexlor::Randoms::IRandom& random) const;

 private:
  std::vector<ShotProbability> _probabilities;
  int _magazineCapacity = 5;
};

}  // namespace Kesto::Brackle
