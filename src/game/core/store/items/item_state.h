#pragma once

#include <algorithm>

#include "game/core/store/items/item_type.h"
#include "game/core/store/state.h"

namespace Kesto::Brackle {
class GameContext;
}

namespace Kesto::Brackle::inline Store {

/// How many the player has of one item, and whether one can be used now.
class IItemState {
 public:
  virtual ~IItemState() = default;

  virtual Store::ItemType ItemType() const = 0;
  virtual int Count() const = 0;
  virtual bool IsEmpty() const = 0;
  virtual bool CanUse(const GameContext& context) const = 0;

  /// These two hold the count to 0..99. The count that a state is made with is taken as it is.
  virtual void Increment() = 0;
  virtual void SetCount(int count) = 0;
  /// Goes below 0 unless the caller has asked `CanUse`.
  virtual void Consume() = 0;
};

/// The count of one item, and the rule that it can be used whenever there is one.
class ItemState : public State, public IItemState {
 public:
  static constexpr int MaxItemCount = 99;

  static void Describe(TypeBuilder<ItemState>& type) { type.Base<State>().Implements<IItemState>(); }

  Store::ItemType ItemType() const final { return _itemType; }
  int Count() const final { return _count; }
  bool IsEmpty() const final { return _count <= 0; }
  bool CanUse(const GameContext&) const override { return !IsEmpty(); }

  void Increment() final { SetCount(std::min(_count, MaxItemCount) + 1); }
  void SetCount(int count) final { _count = std::clamp(count, 0, MaxItemCount); }
  void Consume() final { _count = std::max(_count, std::numeric_limits<int>::min() + 1) - 1; }

 protected:
  ItemState(Store::ItemType itemType, int count) : _itemType(itemType), _count(count) {}

 private:
  Store::ItemType _itemType;
  int _count;
};

/// An item that is spent on the next shot, and so needs one in the magazine.
class ShotItemState : public ItemState {
 public:
  bool CanUse(const GameContext& context) const override;

 protected:
  using ItemState::ItemState;
};

class PowerUpItemState final : public ShotItemState {
 public:
  explicit PowerUpItemState(int count) : ShotItemState(Store::ItemType::PowerUp, count) {}
};

class TimeFreezerItemState final : public ItemState {
 public:
  explicit TimeFreezerItemState(int count) : ItemState(Store::ItemType::TimeFreezer, count) {}
};

class BombifyItemState final : public ShotItemState {
 public:
  explicit BombifyItemState(int count) : ShotItemState(Store::ItemType::Bombify, count) {}
};

class BounceShotItemState final : public ShotItemState {
 public:
  explicit BounceShotItemState(int count) : ShotItemState(Store::ItemType::BounceShot, count) {}
};

class BurningShotItemState final : public ShotItemState {
 public:
  explicit BurningShotItemState(int count) : ShotItemState(Store::ItemType::BurningShot, count) {}
};

namespace ItemStateFactory {
/// Throws an `OutOfRangeError` for a number that is no item type.
StateRef<IItemState> Create(ItemType type, int count);
}  // namespace ItemStateFactory

}  // namespace Kesto::Brackle::inline Store
