#pragma once

#include <memory>
#include <optional>

#include "app/boot_scene/ks_common_dialogs.h"
#include "framework/events/qn_composite_disposable.h"

namespace Kesto::UI {

/// The base of what decides for a view. Disposing it cancels its token and ends its subscriptions.
class KsCommonUIController : public IDisposable, public std::enable_shared_from_this<KsCommonUIController> {
 public:
  ~KsCommonUIController() override { _subscriptions.Dispose(); }

  /// Never cancelled when it is asked for after `Dispose`.
  CancellationToken Token() const { return _tokenSource ? _tokenSource->Token() : CancellationToken(); }
  Quarn::Core::QnCompositeDisposable& Subscriptions() { return _subscriptions; }

  void Dispose() override;

 protected:
  virtual void OnDispose() {}

 private:
  std::optional<CancellationSource> _tokenSource{std::in_place};
  Quarn::Core::QnCompositeDisposable _subscriptions;
};

/// Opens the legal pages and carries out the opt-out for the settings dialog.
class KsCommonOptOutDialogController final : public KsCommonUIController {
 public:
  explicit KsCommonOptOutDialogController(KsCommonOptOutDialog& dialog);

  Event<>& OnClosed() { return _onClosed; }

  Task<> ShowAsync() { return _optOutDialog->ShowAsync(true); }
  Task<> HideAsync();
  /// The dialog stays open.
  Task<> OnOptOut();

 private:
  Handle<KsCommonOptOutDialog> _optOutDialog;
  Event<> _onClosed;
};

}  // namespace Kesto::UI
