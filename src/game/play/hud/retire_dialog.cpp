/*
 * Asks for confirmation before a stage is given up, and raises the retire event only during play.
 * The button subscriptions live from Show to Hide, so a Hide belongs between two Shows; otherwise
 * one press would be answered twice.
 */
#include "game/play/hud/retire_dialog.h"

#include "framework/events/qn_event_helper.h"
#include "game/core/context/game_context.h"
#include "game/core/store/stage/in_game_state.h"

namespace Kesto::Brackle {

using Quarn::Core::QnEventHelper::QnSubscribe;

void RetireDialog::Describe(TypeBuilder<RetireDialog>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("_retireButton", &RetireDialog::_retireButton)
      .Field("_cancelButton", &RetireDialog::_cancelButton);
}

Task<> RetireDialog::OnAttach(GameContext& context) {
  co_await InGameBehaviour::OnAttach(context);
  _dialog = Owner().GetComponent<UI::KsProtoDialog>();
}

void RetireDialog::Show() {
  if (!IsStageRunning()) return;
  _showingSubscription.Add(QnSubscribe(_retireButton->OnTouchUpInside(), [this] {
    // Checked again because play may have ended while the dialog was open.
    if (IsStageRunning()) _onRetire.Raise();
  }));
  _showingSubscription.Add(QnSubscribe(_cancelButton->OnTouchUpInside(), [this] { Hide(); }));
  _dialog->Show(true);
}

void RetireDialog::Hide() {
  _dialog->Hide(true);
  _showingSubscription.Clear();
}

bool RetireDialog::IsStageRunning() const {
  const auto game = Context().GetState<InGameState>();
  // A missing state counts as not running.
  return game && game->IsPlaying();
}

}  // namespace Kesto::Brackle
