#pragma once

#include "app/ui/ks_proto_window.h"
#include "game/play/hud/item_ui.h"

namespace Kesto::Brackle {

/// Says what an item does. Each screen with a pouch has its own, hidden until it is asked for.
class ItemDetailDialog final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<ItemDetailDialog>& type);

  Task<> OnAttach(GameContext& context) override;
  bool IsShownOnAttach() const override { return false; }
  void OnDidDeactivate(GameContext& context) override;

  void Show(GameContext& context, ItemType type);
  void Hide() { _dialog->Hide(true); }

 private:
  Handle<Text> titleText;
  Handle<ItemUI> itemUI;
  Handle<Text> descriptionText;
  Handle<UI::KsProtoButton> closeButton;

  Handle<UI::KsProtoDialog> _dialog;
  Wexlor::FastCompositeDisposable _subscriptions;
};

}  // namespace Kesto::Brackle
