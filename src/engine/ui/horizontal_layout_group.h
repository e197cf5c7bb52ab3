#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Puts its active children in a row, in their order, each at its own size.
class HorizontalLayoutGroup final : public Component {
 public:
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);
  static void UpdateAll();

  float spacing = 0;
  /// Where the row stands in the group's rectangle: (0, 0) is the bottom left.
  Vector2 alignment{0.5f};

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  uint64_t Fingerprint() const;
  void LayOut();

  uint64_t _laidOutFor = 0;
};

}  // namespace Engine
