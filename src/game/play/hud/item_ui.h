#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/fast_composite_disposable.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/stage/in_game_state.h"
#include "game/play/behaviours/in_game_behaviour.h"
#include "game/play/hud/item_button.h"

namespace Kesto::Brackle {

/// One slot of the pouch. During play a tap spends its item; a long touch opens the item's detail at any time.
class ItemUI final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<ItemUI>& type);

  Store::ItemType ItemType() const { return _itemType; }
  void SetItemType(Store::ItemType type) { _itemType = type; }
  bool HasState() const { return _state && _pouchState && _inGameState; }

  /// Binds the slot to an item. Throws a `KeyNotFoundError` for one that the configuration has no record of.
  void SetState(GameContext& context, Store::ItemType type);
  /// Shows the slot as filled or empty, and sends an empty one to the end of the row.
  void UpdateEmptyItem();
  void UpdateCount();

  Task<> OnAttach(GameContext& context) override;
  void OnUpdate(GameContext& context) override;
  void OnDidDeactivate(GameContext& context) override;

 private:
  bool HoldsItems() const { return HasState() && !_state->IsEmpty(); }
  bool IsPlaying() const { return HasState() && _inGameState->IsPlaying(); }
  bool IsInPlaceAmongEmptySlots() const;

  void OnTouchUp();
  void OnLongTouch();
  Task<> LongTapVibration();

  Handle<ItemButton> itemButton;
  Handle<Image> itemIconImage;
  Handle<Text> countText;
  std::vector<Handle<SceneObject>> onEmptyActivateItems;
  std::vector<Handle<SceneObject>> onEmptyDeactivateItems;
  /// The slot in the detail dialog, whose button is never enabled.
  bool isDetailModal = false;

  Store::ItemType _itemType{};
  StateRef<InGameState> _inGameState;
  StateRef<IItemState> _state;
  StateRef<ItemPouchState> _pouchState;
  StateRef<CannonState> _cannonState;
  Wexlor::FastCompositeDisposable _subscriptions;
  int _countCache = 0;
};

class ItemMasterRecord;

/// Throws a `KeyNotFoundError` if the configuration has none for the type.
const ItemMasterRecord& MasterRecordOf(const GameContext& context, ItemType type);

}  // namespace Kesto::Brackle
