/*
 * Keeps one item slot in step with the stage's states and turns touches on it into events.
 * SetState binds the slot to an item type and its states; each update then polls them for the
 * slot's look, its place in the row, the button and the count. A tap or a long touch only
 * dispatches an event, and the item's state is only read here. Before SetState, and again after
 * deactivation, the slot counts as holding nothing.
 */
#include "game/play/hud/item_ui.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/util/ks_vibrator.h"
#include "engine/core/number_format.h"
#include "engine/tasks/waits.h"
#include "framework/events/qn_event_helper.h"
#include "game/core/config/item_config.h"
#include "game/core/context/game_context.h"
#include "game/play/hud/show_item_detail_dialog_event.h"
#include "game/play/items/use_item_event.h"

namespace Kesto::Brackle {

using Quarn::Core::QnEventHelper::QnSubscribe;

void ItemUI::Describe(TypeBuilder<ItemUI>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("itemButton", &ItemUI::itemButton)
      .Field("itemIconImage", &ItemUI::itemIconImage)
      .Field("countText", &ItemUI::countText)
      .Field("onEmptyActivateItems", &ItemUI::onEmptyActivateItems)
      .Field("onEmptyDeactivateItems", &ItemUI::onEmptyDeactivateItems)
      .Field("isDetailModal", &ItemUI::isDetailModal);
}

void ItemUI::SetState(GameContext& context, Store::ItemType type) {
  _itemType = type;
  _pouchState = context.GetState<ItemPouchState>();
  _inGameState = context.GetState<InGameState>();
  _cannonState = context.GetState<CannonState>();
  _state = _pouchState->Get(type);
  itemIconImage->SetSprite(MasterRecordOf(context, type).Icon());
  for (const auto& object : onEmptyDeactivateItems) object->SetActive(HoldsItems());
  UpdateCount();
}

void ItemUI::UpdateEmptyItem() {
  for (const auto& object : onEmptyDeactivateItems) object->SetActive(HoldsItems());
  for (const auto& object : onEmptyActivateItems) object->SetActive(!HoldsItems());
  if (!HoldsItems() && !IsInPlaceAmongEmptySlots()) Owner().SetSiblingIndex(std::numeric_limits<int>::max());
}

// Sending every empty slot to the end on every frame would give this same order, but lay the canvas out each time.
bool ItemUI::IsInPlaceAmongEmptySlots() const {
  // In place means that every later sibling is an empty slot of a higher type. Take types 0 to 3
  // in order, with 1 and 3 empty: 1 sees the filled 2 and moves, giving 0, 2, 3, 1; then 3 sees
  // the lower 1 and moves, giving 0, 2, 1, 3, where both stay put.
  const auto row = Owner().Parent();
  return !row || std::ranges::all_of(row->Children().subspan(Owner().SiblingIndex() + 1), [this](const auto& later) {
    const auto slot = later->template GetComponent<ItemUI>();
    return slot && !slot->HoldsItems() && slot->_itemType > _itemType;
  });
}

void ItemUI::UpdateCount() {
  const int count = _state ? _state->Count() : 0;
  // The cache takes the new count in the same step, so a count going from 3 to 2 writes the text
  // once and later frames skip it.
  if (std::exchange(_countCache, count) != count) countText->SetText(FormatNumber(count));
}

Task<> ItemUI::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  // The button's own long touch would be silent while the item cannot be used.
  const auto touch = itemButton->Owner().GetComponent<UI::KsProtoTouchBehaviour>();
  _subscriptions.Add(QnSubscribe(touch->OnLongTouch(), [this] { OnLongTouch(); }));
  _subscriptions.Add(QnSubscribe(itemButton->OnTouchUpInside(), [this] { OnTouchUp(); }));
}

void ItemUI::OnUpdate(GameContext& context) {
  InGameBehaviour::OnUpdate(context);
  // Outside play a press gets no animation, sound or vibration.
  itemButton->SetIsAnimatable(IsPlaying());
  UpdateEmptyItem();
  if (IsPlaying() && !isDetailModal) {
    // HoldsItems has to stay first: it establishes that the item's state is set before CanUse is
    // called on it.
    const bool canUse =
        HoldsItems() && !_pouchState->IsItemUsed() && _cannonState->IsShotReady() && _state->CanUse(context);
    // Enabling it again would replace the look of a press with that of rest.
    if (canUse != itemButton->IsButtonEnabled()) itemButton->ChangeButtonEnabled(canUse);
  }
  if (HoldsItems()) UpdateCount();
}

void ItemUI::OnDidDeactivate(GameContext& context) {
  InGameBehaviour::OnDidDeactivate(context);
  _subscriptions.Clear();
  // Without these HasState is false, so the slot reads as empty until SetState binds it again.
  _state = nullptr;
  _pouchState = nullptr;
  _inGameState = nullptr;
}

void ItemUI::OnTouchUp() {
  if (IsPlaying()) DispatchEvent(UseItemEvent::Create(_state->ItemType()));
}

void ItemUI::OnLongTouch() {
  // Unlike a tap, this asks only for bound states and not for play, so the detail opens before and
  // after play too.
  if (!HasState()) return;
  DispatchEvent(ShowItemDetailDialogEvent::Create(_state->ItemType()));
  Forget(LongTapVibration());
}

Task<> ItemUI::LongTapVibration() {
  constexpr float PulseSeconds = 0.001f;
  constexpr int PauseMilliseconds = 50;
  Require(Core::KsVibrator::Instance()).Vibrate(PulseSeconds);
  // Separates the two pulses by 50 ms. The token ends the wait if the slot is destroyed in
  // between.
  co_await Delay(PauseMilliseconds, DestroyToken());
  Require(Core::KsVibrator::Instance()).Vibrate(PulseSeconds);
}

const ItemMasterRecord& MasterRecordOf(const GameContext& context, ItemType type) {
  const auto& records = context.GetConfig<ItemConfig>()->ItemMasterRecords();
  const auto record = records.find(type);
  if (record == records.end())
    throw KeyNotFoundError(fmt::format("Item type {} has no record.", static_cast<int>(type)));
  return record->second;
}

}  // namespace Kesto::Brackle
