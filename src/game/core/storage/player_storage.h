#pragma once

#include <vector>

#include "app/storage/ks_player_storage.h"
#include "game/core/store/items/item_type.h"
#include "game/core/store/stage/medal_amount.h"

namespace Kesto::Brackle {

/// How many the player owns of one item. A stored row may have any type and any count.
class PlayerItem {
 public:
  static void Describe(TypeBuilder<PlayerItem>& builder) {
    builder.Field("type", &PlayerItem::type).Field("count", &PlayerItem::count);
  }

  PlayerItem() = default;
  PlayerItem(ItemType itemType, int itemCount) : type(itemType), count(itemCount) {}

  ItemType Type() const { return type; }
  int Count() const { return count; }
  void SetCount(int value) { count = value; }

  /// Rows are compared by their type alone. Either may be null.
  static bool Equals(const PlayerItem* x, const PlayerItem* y) { return x == y || (x && y && x->type == y->type); }
  static int GetHashCode(const PlayerItem& row) { return static_cast<int>(row.type); }

 private:
  ItemType type = ItemType::PowerUp;
  int count = 0;
};

/// The player's progress between runs. Read and write it through the `GameContext`.
class PlayerStorage {
 public:
  static inline const Core::KsPlayerStorageKey<PlayerStorage> StorageKey{"PlayerStorage"};

  /// The names and the order of these fields are the stored form.
  static void Describe(TypeBuilder<PlayerStorage>& type) {
    type.Field("clearedStageNumber", &PlayerStorage::clearedStageNumber)
        .Field("medalAmount", &PlayerStorage::medalAmount)
        .Field("items", &PlayerStorage::items);
  }

  /// 0 when none is.
  int ClearedStageNumber() const { return clearedStageNumber; }
  void SetClearedStageNumber(int number) { clearedStageNumber = number; }

  Store::MedalAmount MedalAmount() const { return Store::MedalAmount(medalAmount); }
  void SetMedalAmount(Store::MedalAmount amount) { medalAmount = amount.Value; }

  std::vector<PlayerItem>& Items() { return items; }
  const std::vector<PlayerItem>& Items() const { return items; }
  void SetItems(std::vector<PlayerItem> rows) { items = std::move(rows); }

 private:
  int clearedStageNumber = 0;
  int medalAmount = 0;
  std::vector<PlayerItem> items;
};

}  // namespace Kesto::Brackle
