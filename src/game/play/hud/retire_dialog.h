#pragma once

#include "app/ui/ks_proto_button.h"
#include "app/ui/ks_proto_window.h"
#include "foundation/core/fast_composite_disposable.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// Asks whether to give up the stage. It stays open after a yes: the next preparation takes it away with the HUD.
class RetireDialog final : public InGameBehaviour, public IStageBehaviour {
 public:
  static void Describe(TypeBuilder<RetireDialog>& type);

  /// Never raised once the stage has ended, so an attempt ends only once.
  Event<>& OnRetire() { return _onRetire; }

  Task<> OnAttach(GameContext& context) override;
  bool IsShownOnAttach() const override { return false; }

  /// Does nothing once the stage has ended.
  void Show();
  void Hide();

 private:
  bool IsStageRunning() const;

  Handle<UI::KsProtoDialog> _dialog;
  Handle<UI::KsProtoButton> _retireButton;
  Handle<UI::KsProtoButton> _cancelButton;
  Event<> _onRetire;
  Wexlor::FastCompositeDisposable _showingSubscription;
};

}  // namespace Kesto::Brackle
