#pragma once

#include <vector>

#include "game/core/context/game_context.h"

namespace Kesto::Brackle {

/// Draws from a table that a stage must fill. One that can draw nothing is an `AssetError`, which names its holder and
/// so the stage.
template <class Row>
const Row& DrawFromTable(const GameContext& context, const std::vector<Row>& table, const Component& holder) {
  float total = 0;
  for (const Row& row : table) total += row.Weight();
  const Row* drawn = total > 0 ? context.Lot(table) : nullptr;
  if (!drawn) throw AssetError(holder.Owner().Path() + ": expected a lot table with a weight above 0");
  return *drawn;
}

}  // namespace Kesto::Brackle
