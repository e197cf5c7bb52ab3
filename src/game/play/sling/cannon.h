#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/config/sling_level.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

class Pusher;
class Shot;
class Vfx;

/// Holds the shots that wait to be fired: the next one at the muzzle (slot 0), and the others along the magazine. Those
/// beyond the last shown slot wait hidden at its tail.
class Cannon final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<Cannon>& type);

  Vector3 GetShotPosition(int slot) const;

  /// Throws if it holds that shot already.
  void AddShot(const Handle<Shot>& shot);
  Handle<Shot> TryGetShot(ShotId id) const;
  Handle<Shot> TryRemoveShot(ShotId id);

  /// Launches the shot, if it holds it, and a little later moves the others up.
  void Fire(ShotId id, const SlingLevel& level);

  /// Restarts the shot's preview, and shows the level's plunger effect if it has one.
  void Simulate(ShotId id, const SlingLevel& level);

  Task<> OnAttach(GameContext& context) override;
  /// Shows the magazine as the cannon appears, so that it is never seen empty.
  void OnDidAttach(GameContext& context, bool isActive) override;
  Task<> OnActivate(GameContext& context) override;
  void OnUpdate(GameContext& context) override;

 private:
  /// In the order of their slots.
  std::vector<Handle<Shot>> WaitingShots() const;
  /// The next shot and the magazine's slots; the rest wait hidden.
  void ShowMagazine() const;
  Task<> RotateMagazine();
  void RemovePlungerEffect();

  Handle<Transform> Muzzle;
  Handle<Transform> MagazineHead;
  Handle<Transform> MagazineTail;
  int DisplayMagazineCount = 0;
  float MagazineMoveDurationSeconds = 0;
  EasingType MagazineMoveEasingType{};
  std::vector<Handle<Pusher>> pushers;
  Handle<Transform> plungerPosition;
  Handle<AudioClip> fireSound;
  std::unordered_map<ShotId, Handle<Shot>> _shots;
  StateRef<CannonState> _state;
  Handle<Vfx> _plungerVfx;
};

}  // namespace Kesto::Brackle
