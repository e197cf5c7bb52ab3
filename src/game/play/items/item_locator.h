#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "game/core/context/lot.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

class FieldItem;

class ItemProbability final : public ILotContent {
 public:
  static void Describe(TypeBuilder<ItemProbability>& type);

  float Weight() const override { return weight; }
  const TemplateRef<FieldItem>& Item() const { return item; }

 private:
  float weight = 1;
  TemplateRef<FieldItem> item;
};

struct FieldItemTable {
  std::vector<ItemProbability> Probabilities;

  static void Describe(TypeBuilder<FieldItemTable>& type);

  /// Empty if no row has any weight.
  TemplateRef<FieldItem> LotItemTemplate(Wexlor::Randoms::IRandom& random) const;
};

/// Where a stage gets an item, drawn by lot. It is never attached.
class ItemLocator final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<ItemLocator>& type);

  const FieldItemTable& Table() const { return _table; }
  void SetTable(FieldItemTable table) { _table = std::move(table); }

 private:
  FieldItemTable _table;
};

}  // namespace Kesto::Brackle
