/*
 * Describes the item settings and keeps a map from item type to record beside the loaded list.
 * IndexRecords builds the map after loading, and both the record getter and CheckPlayable read the
 * map. A change to the list therefore shows only once the map is built again.
 */
#include "game/core/config/item_config.h"

#include <fmt/core.h>

#include "engine/physics/physics_material.h"
#include "engine/render/sprite.h"

namespace Kesto::Brackle {

void ItemMasterRecord::Describe(TypeBuilder<ItemMasterRecord>& builder) {
  builder.Field("type", &ItemMasterRecord::type)
      .Field("itemIcon", &ItemMasterRecord::itemIcon, Needed{})
      .Field("detailDialogTitle", &ItemMasterRecord::detailDialogTitle)
      .Field("detailDialogDescription", &ItemMasterRecord::detailDialogDescription);
}

void ItemConfig::Describe(TypeBuilder<ItemConfig>& type) {
  // The two limits bound how long burning can hold up a stage's end: at most 50 ticks with a span
  // of 10, or 500.
  type.Base<Config>()
      .Field("records", &ItemConfig::records)
      .Field("powerUpMultiplier", &ItemConfig::powerUpMultiplier)
      .Field("timeFreezeDuration", &ItemConfig::timeFreezeDuration)
      .Field("itemUITemplate", &ItemConfig::itemUITemplate, Needed{})
      .Field("bouncePhysicsMaterial", &ItemConfig::bouncePhysicsMaterial, Needed{})
      .Field("bounceUpDamageMultiplier", &ItemConfig::bounceUpDamageMultiplier)
      .Field("burningDamage", &ItemConfig::burningDamage)
      .Field("burningDamageCount", &ItemConfig::burningDamageCount, Within{1, MaxBurningDamageCount})
      .Field("burningDamageSpan", &ItemConfig::burningDamageSpan, Within{0, MaxBurningDamageSpan})
      .AfterLoad(&ItemConfig::IndexRecords);
}

void ItemConfig::CheckPlayable() const {
  for (const EnumValue& type : TypeOf<ItemType>().EnumValues()) {
    if (!_recordDict.contains(static_cast<ItemType>(type.value))) {
      throw AssetError(fmt::format("/records: expected a record of each item type, and {} has none", type.name));
    }
  }
}

void ItemConfig::IndexRecords() {
  // Without this, a type whose record is gone from the list would keep its old entry.
  _recordDict.clear();
  // Assignment lets a later record replace an earlier one of its type, where an insert would keep
  // the first.
  for (const ItemMasterRecord& record : records) _recordDict[record.ItemType()] = record;
}

void ItemConfig::DestroyNow() {
  _recordDict.clear();
  Config::DestroyNow();
}

}  // namespace Kesto::Brackle
