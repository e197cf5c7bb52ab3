/*
 * Fills and opens a dialog about one item type. Attaching has to come first, since it attaches the
 * inner slot, finds the dialog component and wires the close button; Show then binds the slot,
 * writes the texts and opens the dialog. Deactivation drops the close button's subscription.
 */
#include "game/play/hud/item_detail_dialog.h"

#include "framework/events/qn_event_helper.h"
#include "game/core/config/item_config.h"
#include "game/core/context/game_context.h"

namespace Kesto::Brackle {

void ItemDetailDialog::Describe(TypeBuilder<ItemDetailDialog>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("titleText", &ItemDetailDialog::titleText)
      .Field("itemUI", &ItemDetailDialog::itemUI)
      .Field("descriptionText", &ItemDetailDialog::descriptionText)
      .Field("closeButton", &ItemDetailDialog::closeButton);
}

Task<> ItemDetailDialog::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  co_await context.AttachAsync(itemUI);
  _dialog = Owner().GetComponent<UI::KsProtoDialog>();
  _subscriptions.Add(Quarn::Core::QnEventHelper::QnSubscribe(closeButton->OnTouchUpInside(), [this] { Hide(); }));
}

void ItemDetailDialog::OnDidDeactivate(GameContext& context) {
  InGameBehaviour::OnDidDeactivate(context);
  _subscriptions.Clear();
}

void ItemDetailDialog::Show(GameContext& context, ItemType type) {
  // Goes first because it throws for a type without a record, which leaves the texts and the
  // dialog as they were.
  itemUI->SetState(context, type);
  const ItemMasterRecord& record = MasterRecordOf(context, type);
  titleText->SetText(record.DetailDialogTitle());
  descriptionText->SetText(record.ItemDescription());
  _dialog->Show(true);
}

}  // namespace Kesto::Brackle
