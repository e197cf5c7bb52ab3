#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "game/core/config/config.h"
#include "game/core/store/items/item_type.h"
#include "game/core/store/shots/damage.h"

namespace Engine {
class PhysicsMaterial;
class Sprite;
}  // namespace Engine

namespace Kesto::Brackle {

class ItemUI;

/// How an item is shown.
class ItemMasterRecord {
 public:
  static void Describe(TypeBuilder<ItemMasterRecord>& builder);

  Store::ItemType ItemType() const { return type; }
  const Handle<Sprite>& Icon() const { return itemIcon; }
  const std::string& DetailDialogTitle() const { return detailDialogTitle; }
  const std::string& ItemDescription() const { return detailDialogDescription; }

 private:
  Store::ItemType type = Store::ItemType::PowerUp;
  Handle<Sprite> itemIcon;
  std::string detailDialogTitle;
  std::string detailDialogDescription;
};

/// The items' looks and strengths.
class ItemConfig final : public Config<ItemConfig> {
 public:
  /// Burning holds up the end of a stage while it lasts, for as many spans as it has ticks.
  static constexpr int MaxBurningDamageCount = 50;
  static constexpr float MaxBurningDamageSpan = 10;

  static void Describe(TypeBuilder<ItemConfig>& type);

  /// Of two records for one type, the later.
  const std::map<ItemType, ItemMasterRecord>& ItemMasterRecords() const { return _recordDict; }
  const TemplateRef<ItemUI>& ItemUITemplate() const { return itemUITemplate; }

  DamageMultiplier PowerUpItemDamageMultiplier() const { return {powerUpMultiplier}; }
  /// In seconds of the game clock.
  float TimeFreezeDuration() const { return timeFreezeDuration; }
  const Handle<PhysicsMaterial>& BouncePhysicsMaterial() const { return bouncePhysicsMaterial; }
  DamageMultiplier BounceUpItemDamageMultiplier() const { return {bounceUpDamageMultiplier}; }
  Store::BurningEmitter BurningEmitter() const { return {burningDamageCount, burningDamageSpan, {burningDamage}}; }

  /// Each item type must have a record, since any can be owned.
  void CheckPlayable() const override;

 private:
  void IndexRecords();
  void DestroyNow() override;

  std::vector<ItemMasterRecord> records;
  float powerUpMultiplier = 1.5f;
  float timeFreezeDuration = 10;
  TemplateRef<ItemUI> itemUITemplate;
  Handle<PhysicsMaterial> bouncePhysicsMaterial;
  float bounceUpDamageMultiplier = 1;
  float burningDamage = 10;
  int burningDamageCount = 5;
  float burningDamageSpan = 1;
  std::map<ItemType, ItemMasterRecord> _recordDict;
};

}  // namespace Kesto::Brackle
