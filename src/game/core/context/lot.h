#pragma once

#include <concepts>
#include <vector>

#include "foundation/randoms/random.h"

namespace Kesto::Brackle {

/// A row of a weighted lot.
class ILotContent {
 public:
  virtual ~ILotContent() = default;
  virtual float Weight() const = 0;
};

/// Draws a row, each with a chance in proportion to its weight. Null if no row has any. Throws if the weights add up to
/// less than 0.
template <std::derived_from<ILotContent> TContent>
const TContent* DrawLot(const std::vector<TContent>& contents, Wexlor::Randoms::IRandom& random) {
  float sum = 0;
  for (const TContent& content : contents) sum += content.Weight();
  const float drawn = random.NextFloat(0, sum);
  float total = 0;
  for (const TContent& content : contents) {
    total += content.Weight();
    if (drawn < total) return &content;
  }
  return nullptr;
}

/// For `Needed::unless`: a row that is never drawn needs no content.
template <std::derived_from<ILotContent> TContent>
bool IsNeverDrawn(const void* row) {
  return !(static_cast<const TContent*>(row)->Weight() > 0);
}

/// Draws lots with its own random source.
class ILotDrawer {
 public:
  virtual ~ILotDrawer() = default;
  virtual Wexlor::Randoms::IRandom& Random() const = 0;

  /// `DrawLot` with this random source.
  template <std::derived_from<ILotContent> TContent>
  const TContent* Lot(const std::vector<TContent>& contents) const {
    return DrawLot(contents, Random());
  }
};

}  // namespace Kesto::Brackle
