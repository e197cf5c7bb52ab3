/*
 * Connects the settings dialog's events to the legal pages, the opt-out service and the stored
 * opt-out flag. The constructor does the wiring, and the base class holds the subscriptions until
 * it is disposed or destroyed.
 */
#include "app/boot_scene/ks_common_ui_controller.h"

#include "app/async/ks_async.h"
#include "app/boot_scene/ks_web_util.h"
#include "app/service/ks_app_service.h"
#include "app/storage/ks_common_player_storage.h"

namespace Kesto::UI {

using namespace Core;

void KsCommonUIController::Dispose() {
  OnDispose();
  // The member is emptied before the cancel, so a second Dispose finds nothing left to cancel.
  if (_tokenSource) std::exchange(_tokenSource, std::nullopt)->Cancel();
  _subscriptions.Dispose();
}

KsCommonOptOutDialogController::KsCommonOptOutDialogController(KsCommonOptOutDialog& dialog) : _optOutDialog(dialog) {
  Subscriptions().Add(KsAsync::QnSubscribeGuardAsync(dialog.OnEula(), KsWebUtil::OpenEula));
  Subscriptions().Add(KsAsync::QnSubscribeGuardAsync(dialog.OnPrivacyPolicy(), KsWebUtil::OpenPrivacyPolicy));
  Subscriptions().Add(KsAsync::QnSubscribeGuardAsync(dialog.OnCCPANotice(), KsWebUtil::OpenCCPANotice));
  Subscriptions().Add(KsAsync::QnSubscribeGuardAsync(dialog.OnCopyright(), KsWebUtil::OpenCopyright));
  Subscriptions().Add(KsAsync::QnSubscribeAsync(dialog.OnOptOut(), [this] { return OnOptOut(); }));
  Subscriptions().Add(KsAsync::QnSubscribeAsync(dialog.OnClose(), [this] { return HideAsync(); }));
  dialog.SetOptOutGetter(KsCommonPlayerStorage::IsOptOut);
}

Task<> KsCommonOptOutDialogController::HideAsync() {
  co_await _optOutDialog->HideAsync(true);
  _onClosed.Raise();
}

Task<> KsCommonOptOutDialogController::OnOptOut() {
  co_await Require(KsAppService::Instance()).OptOut();
  // The stored flag decides, not the mere return of the call. The dialog is checked again because
  // it may have gone during the wait.
  if (KsCommonPlayerStorage::IsOptOut() && _optOutDialog) _optOutDialog->AcceptOptOut();
}

}  // namespace Kesto::UI
