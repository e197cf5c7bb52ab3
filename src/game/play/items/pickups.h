#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "game/core/store/items/item_type.h"
#include "game/core/store/stage/medal_amount.h"
#include "game/play/gimmicks/gimmick.h"

namespace Kesto::Brackle {

/// Something that a fired shot collects by passing through its trigger, while the stage is being played.
class Pickup : public Gimmick, public IContactListener {
 public:
  static void Describe(TypeBuilder<Pickup>& type) { type.Base<Gimmick>().Field("acquireSound", &Pickup::acquireSound); }

  /// Plays the effect of being collected, and then detaches.
  Task<> Acquire(GameContext& context);

  void OnAreaEnter(Collider& other) override;

 private:
  virtual GameEventPtr CreateAcquireEvent() = 0;

  Handle<AudioClip> acquireSound;
  bool _isAcquired = false;
};

class FieldItem final : public Pickup {
 public:
  static void Describe(TypeBuilder<FieldItem>& type) { type.Base<Pickup>().Field("ItemType", &FieldItem::_itemType); }

  Store::ItemType ItemType() const { return _itemType; }
  void SetItemType(Store::ItemType type) { _itemType = type; }

 private:
  GameEventPtr CreateAcquireEvent() override;

  Store::ItemType _itemType = Store::ItemType::PowerUp;
};

class FieldMedal final : public Pickup {
 public:
  static void Describe(TypeBuilder<FieldMedal>& type) { type.Base<Pickup>().Field("amount", &FieldMedal::amount); }

  MedalAmount Amount() const { return MedalAmount(amount); }

 private:
  GameEventPtr CreateAcquireEvent() override;

  int amount = 1;
};

}  // namespace Kesto::Brackle
