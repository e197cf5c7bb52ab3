#pragma once

#include <vector>

#include "engine/core/errors.h"
#include "foundation/core/recyclable.h"
#include "foundation/randoms/random.h"

namespace Wexlor::Randoms {

/// A lottery in which an item's chance is its weight over the total, which must stay below 2^64.
template <class TContent>
class LotTable : public RecyclableBase {
 public:
  struct Item {
    uint64_t Weight;
    TContent Content;
  };

  void Add(uint64_t weight, TContent content) { _contents.push_back({weight, std::move(content)}); }
  void Clear() { _contents.clear(); }
  void ResetMembers() override { Clear(); }

  uint64_t TotalWeight() const {
    uint64_t total = 0;
    for (const Item& item : _contents) total += item.Weight;
    return total;
  }

  /// Throws an `InvalidOperationError` if no item has any weight.
  TContent Lot(IRandomUlong& random) const {
    uint64_t draw = random.NextUlong(TotalWeight());
    for (const Item& item : _contents) {
      if (draw < item.Weight) return item.Content;
      draw -= item.Weight;
    }
    throw Engine::InvalidOperationError("抽選テーブルのアイテムが空もしくはWeightの設定に問題があります");
  }

 private:
  std::vector<Item> _contents;
};

}  // namespace Wexlor::Randoms
