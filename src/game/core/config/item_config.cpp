#include "game/core/config/item_config.h"

#include "engine/physics/physics_material.h"
#include "engine/render/sprite.h"

namespace Kesto::Brackle {

void ItemMasterRecord::Describe(TypeBuilder<ItemMasterRecord>& builder) {
  builder.Field("type", &ItemMasterRecord::type)
      .Field("itemIcon", &ItemMasterRecord::itemIcon)
      .Field("detailDialogTitle", &ItemMasterRecord::detailDialogTitle)
      .Field("detailDialogDescription", &ItemMasterRecord::detailDialogDescription);
}

void ItemConfig::Describe(TypeBuilder<ItemConfig>& type) {
  type.Base<Config>()
      .Field("records", &ItemConfig::records)
      .Field("powerUpMultiplier", &ItemConfig::powerUpMultiplier)
      .Field("timeFreezeDuration", &ItemConfig::timeFreezeDuration)
      .Field("itemUITemplate", &ItemConfig::itemUITemplate)
      .Field("bouncePhysicsMaterial", &ItemConfig::bouncePhysicsMaterial)
      .Field("bounceUpDamageMultiplier", &ItemConfig::bounceUpDamageMultiplier)
      .Field("burningDamage", &ItemConfig::burningDamage)
      .Field("burningDamageCount", &ItemConfig::burningDamageCount)
      .Field("burningDamageSpan", &ItemConfig::burningDamageSpan)
      .AfterLoad(&ItemConfig::IndexRecords);
}

void ItemConfig::IndexRecords() {
  _recordDict.clear();
  for (const ItemMasterRecord& record : records) _recordDict[record.ItemType()] = record;
}

void ItemConfig::DestroyNow() {
  _recordDict.clear();
  Config::DestroyNow();
}

}  // namespace Kesto::Brackle
