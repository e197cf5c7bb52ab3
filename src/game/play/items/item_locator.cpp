/*
 * Draws a row of the table by weight and gives its item template, or an empty one if no row comes
 * up.
 */
#include "game/play/items/item_locator.h"

namespace Kesto::Brackle {

void ItemProbability::Describe(TypeBuilder<ItemProbability>& type) {
  // A row that is never drawn may leave its item unset; any other row needs one.
  type.Field("weight", &ItemProbability::weight)
      .Field("item", &ItemProbability::item, Needed{.unless = &IsNeverDrawn<ItemProbability>});
}

void FieldItemTable::Describe(TypeBuilder<FieldItemTable>& type) {
  type.Field("Probabilities", &FieldItemTable::Probabilities);
}

TemplateRef<FieldItem> FieldItemTable::LotItemTemplate(Wexlor::Randoms::IRandom& random) const {
  const ItemProbability* row = DrawLot(Probabilities, random);
  return row ? row->Item() : TemplateRef<FieldItem>();
}

void ItemLocator::Describe(TypeBuilder<ItemLocator>& type) {
  type.Base<InGameBehaviour>().Implements<IStageBehaviour>().Field("Table", &ItemLocator::_table);
}

}  // namespace Kesto::Brackle
