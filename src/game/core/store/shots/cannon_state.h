#pragma once

#include <optional>
#include <vector>

#include "game/core/store/state.h"

namespace Kesto::Brackle {
class GameContext;
}

namespace Kesto::Brackle::inline Store {

/// The magazine, and whether the cannon is ready to fire from it.
class CannonState final : public InStageState {
 public:
  /// `timeLimit` is the stage's, in seconds; 0 or less for none.
  explicit CannonState(float timeLimit) : _isUnlimited(timeLimit > 0) {}

  /// The next shot comes first.
  const std::vector<ShotId>& StandByShotIds() const { return _standByShotIds; }
  bool IsEmpty() const { return _standByShotIds.empty(); }
  bool IsShotReady() const { return _isShotReady; }
  /// On a timed stage the magazine is refilled after every shot.
  bool IsUnlimited() const { return _isUnlimited; }

  void EnqueueToMagazine(ShotId shotId) { _standByShotIds.push_back(shotId); }
  std::optional<ShotId> TryDequeueShotId();
  /// These two throw if the magazine is empty.
  ShotId PeekShotId() const;
  void ReplacePeekId(ShotId shotId);
  bool IsNextShot(ShotId shotId) const { return !IsEmpty() && _standByShotIds.front() == shotId; }

  /// Numbers the waiting shots that have a state, from 0 and without gaps.
  void UpdateMagazineIndex(const GameContext& context) const;

  void Ready() { _isShotReady = true; }
  /// The fired shot must have been dequeued.
  void Fire(const GameContext& context);

 private:
  void RequireShot() const;

  std::vector<ShotId> _standByShotIds;
  bool _isShotReady = false;
  bool _isUnlimited;
};

}  // namespace Kesto::Brackle::inline Store
