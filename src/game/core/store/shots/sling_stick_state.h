#pragma once

#include <unordered_set>

#include "foundation/core/string_id.h"
#include "game/core/config/sling_level.h"
#include "game/core/store/state.h"

namespace Kesto::Brackle {
class SlingLevelConfig;
}

namespace Kesto::Brackle::inline Store {

/// A reason why no shot may be fired.
struct ShotGuard {
  ShotGuard(Wexlor::StringId id) : Id(std::move(id)) {}

  Wexlor::StringId Id;

  bool operator==(const ShotGuard& other) const { return Id == other.Id; }
};

}  // namespace Kesto::Brackle::inline Store

template <>
struct std::hash<Kesto::Brackle::ShotGuard> {
  size_t operator()(const Kesto::Brackle::ShotGuard& guard) const noexcept {
    return std::hash<Wexlor::StringId>()(guard.Id);
  }
};

namespace Kesto::Brackle::inline Store {

/// The player's pull, in screen units, and the sling level that it selects.
class SlingStickState final : public InStageState {
 public:
  Vector2 Begin() const { return _begin; }
  Vector2 End() const { return _end; }
  Vector2 Delta() const { return _end - _begin; }
  /// How far down the pull goes.
  float DeltaY() const { return _begin.y - _end.y; }
  const Brackle::SlingLevel& SlingLevel() const { return _slingLevel; }
  bool IsDragging() const { return _isDragging; }
  bool IsShotGuarded() const { return !_guards.empty(); }
  bool CanShoot() const { return _slingLevel != Brackle::SlingLevel::Invalid && !IsShotGuarded(); }

  void BeginDrag(Vector2 position, const SlingLevelConfig& config);
  /// The pull is measured from the first of these, not from the touch-down.
  void Dragging(Vector2 position, const SlingLevelConfig& config);
  void EndDrag(Vector2 position, const SlingLevelConfig& config);
  /// Keeps the guards.
  void CancelDrag();
  /// Drops the guards too.
  void Clear();

  /// Blocks shooting until the result, or that of another guard with this id, is disposed. It may outlive the state.
  [[nodiscard]] DisposablePtr GuardShot(const Wexlor::StringId& id);

 private:
  void PullTo(Vector2 position, const SlingLevelConfig& config);

  Vector2 _begin{0};
  Vector2 _end{0};
  Brackle::SlingLevel _slingLevel = Brackle::SlingLevel::Invalid;
  bool _isDragging = false;
  std::unordered_set<ShotGuard> _guards;
};

}  // namespace Kesto::Brackle::inline Store
