/*
 * Spends a pouch item on the shot that is next in the cannon, or on the field in the case of the
 * time freezer. Execute does the bookkeeping and starts Affect, which guards the sling and picks a
 * helper by item type. The helpers find the next shot through the id that the cannon state peeks,
 * so Bombify, which swaps the shot for another, has to replace that id too. Changes to the shot's
 * behaviour go into its state as effects, while the visuals are separate objects placed on the
 * shot.
 */
#include "game/play/items/use_item_event.h"

#include "engine/tasks/waits.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/config/item_config.h"
#include "game/core/context/game_context.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/util/resource_helper.h"
#include "game/play/behaviours/vfx.h"
#include "game/play/shots/shot.h"
#include "game/play/sling/cannon.h"

namespace Kesto::Brackle {
namespace {

// How long the sling stays guarded after the new bomb has appeared, because Affect is still
// waiting for Bombify during this time.
constexpr int BombifySettleMilliseconds = 500;

ShotId NextShotId(const GameContext& context) { return context.GetState<CannonState>()->PeekShotId(); }

StateRef<ShotState> NextShotState(const GameContext& context) {
  return context.GetState<ShotState>(NextShotId(context));
}

Handle<Shot> NextShot(const GameContext& context) {
  return context.GetBehaviour<Cannon>()->TryGetShot(NextShotId(context));
}

/// Cancelled if the stage goes meanwhile.
Task<> ShowItemUse(GameContext& context, const Shot& shot) {
  const auto& effect = context.GetConfig<InGameResourceConfig>()->ShotItemUseEffect();
  return Vfx::Place(context, effect, shot.GetTransform().Position())->PlayAsync(context, shot.DestroyToken());
}

Task<> PowerUp(GameContext& context) {
  const Handle<Shot> shot = NextShot(context);
  if (!shot) co_return;
  // Taken before the wait, so that the multiplier goes to the shot that was next when the item was
  // used.
  const auto state = NextShotState(context);
  co_await ShowItemUse(context, *shot);
  state->AddEffect(std::make_shared<PowerUpShotEffect>(context.GetConfig<ItemConfig>()->PowerUpItemDamageMultiplier()));
  ResourceHelper::Instantiate(context.GetConfig<InGameResourceConfig>()->PowerUpEffect(), shot->RigidBody());
}

void FreezeTime(const GameContext& context) {
  context.GetState<FieldState>()->FreezeTime(context.GetConfig<ItemConfig>()->TimeFreezeDuration());
}

// Swaps the shot in the cannon, its state and the peeked id with no wait in between, so that
// whatever runs during the effect does not meet a half-finished swap. The old object is detached
// only once the new one has been attached.
Task<> Bombify(GameContext& context) {
  const auto cannon = context.GetBehaviour<Cannon>();
  const Handle<Shot> oldShot = NextShot(context);
  const Handle<Shot> newShot =
      UseItemEvent::InstantiateBombifiedShot(context, oldShot->ShotType(), cannon->GetTransform());
  // Kept inactive until the effect is over, so that the old and the new shot are not seen on top
  // of each other.
  newShot->SetActive(false);
  newShot->GetTransform().SetPosition(oldShot->GetTransform().Position());

  cannon->TryRemoveShot(oldShot->ShotId());
  const auto oldState = context.TryRemoveState<ShotState>(oldShot->ShotId());
  // From here on NextShotId gives the new shot's id. Without this the peek would still lead to the
  // shot and the state that were just removed.
  context.GetState<CannonState>()->ReplacePeekId(newShot->ShotId());
  cannon->AddShot(newShot);
  // Execute marked the used item on the old state, which is now removed, so the mark is carried
  // over to the new one.
  newShot->AddStateTo(context)->SetUsedItemType(oldState->UsedItemType());

  co_await ShowItemUse(context, *oldShot);
  co_await context.AttachAsync(newShot);
  // Two waits have passed, so the new shot may be destroyed or out of the frame cycle by now.
  if (!newShot || !newShot->InFrameCycle()) co_return;
  oldShot->Detach();
  newShot->SetActive(true);
  co_await Delay(BombifySettleMilliseconds, newShot->DestroyToken());
}

void Electrify(const GameContext& context) {
  NextShotState(context)->AddEffect(std::make_shared<ElectrifyShotEffect>());
}

Task<> Bounce(GameContext& context) {
  const Handle<Shot> shot = NextShot(context);
  if (!shot) co_return;
  const auto items = context.GetConfig<ItemConfig>();
  // The preview's body is among them, so that the preview bounces the same.
  for (const auto& body : shot->Owner().GetComponentsInChildren<RigidBody>(Search::IncludeInactive)) {
    body->SetMaterial(items->BouncePhysicsMaterial());
  }
  co_await ShowItemUse(context, *shot);
  NextShotState(context)->AddEffect(std::make_shared<BounceUpShotEffect>(items->BounceUpItemDamageMultiplier()));
  const auto resources = context.GetConfig<InGameResourceConfig>();
  // Bomb and EnhancedBomb share the second effect.
  ResourceHelper::Instantiate(
      shot->ShotType() == ShotType::Ball ? resources->BounceBallEffect() : resources->BounceBombEffect(), shot);
}

void Ignite(const GameContext& context) {
  const Handle<Shot> shot = NextShot(context);
  if (!shot) return;
  const auto flames =
      ResourceHelper::Instantiate(context.GetConfig<InGameResourceConfig>()->BurningEffect(), shot->RigidBody());
  // The flames are made under the rigid body but start at the position of the shot itself.
  flames->GetTransform().SetPosition(shot->GetTransform().Position());
  NextShotState(context)->AddEffect(
      std::make_shared<BurningShotEffect>(context.GetConfig<ItemConfig>()->BurningEmitter()));
}

}  // namespace

Handle<Shot> UseItemEvent::InstantiateBombifiedShot(const GameContext& context, ShotType previousShotType,
                                                    const Transform& parent) {
  const auto resources = context.GetConfig<InGameResourceConfig>();
  switch (previousShotType) {
    case ShotType::Ball:
      return ResourceHelper::Instantiate(resources->Bomb(), parent);
    case ShotType::Bomb:
      return ResourceHelper::Instantiate(resources->EnhancedBomb(), parent);
    case ShotType::EnhancedBomb:
      throw OutOfRangeError("EnhancedBomb cannot enhance any more");
  }
  throw OutOfRangeError("previousShotType");
}

void UseItemEvent::Execute(GameContext& context) {
  const auto pouch = context.GetState<ItemPouchState>();
  const auto item = pouch->Get(_type);
  const auto shot = NextShotState(context);
  // Has to come before the lines that mark and spend the item. InstantiateBombifiedShot would
  // throw for this type.
  if (_type == ItemType::Bombify && shot->ShotType() == ShotType::EnhancedBomb) return;
  pouch->SetIsItemUsed(true);
  // Has to be set before Affect starts, because Bombify copies it to the new shot. It is set for
  // the time freezer as well, which otherwise leaves the shot alone.
  shot->SetUsedItemType(_type);
  item->Consume();
  Forget(Affect(context, item));
}

Task<> UseItemEvent::Affect(GameContext& context, StateRef<IItemState> item) {
  // Lives in the coroutine's frame, so the guard is released however Affect ends, by a return or
  // by an exception. Helpers that do not wait hold it only for the length of their call.
  const auto release = DisposeOnExit(context.GetState<SlingStickState>()->GuardShot(Wexlor::StringId("UseItemEvent")));
  switch (item->ItemType()) {
    case ItemType::PowerUp:
      co_return co_await PowerUp(context);
    case ItemType::TimeFreezer:
      co_return FreezeTime(context);
    case ItemType::Bombify:
      co_return co_await Bombify(context);
    case ItemType::Electrify:
      co_return Electrify(context);
    case ItemType::BounceShot:
      co_return co_await Bounce(context);
    case ItemType::BurningShot:
      co_return Ignite(context);
  }
  throw OutOfRangeError("Invalid Item Type");
}

}  // namespace Kesto::Brackle
