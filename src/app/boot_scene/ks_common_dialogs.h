#pragma once

#include <functional>

#include "app/boot_scene/ks_raw_text_property.h"
#include "app/ui/ks_proto_button.h"
#include "app/ui/ks_proto_window.h"

// The dialogs of the boot scene. They only raise events; every button that they name must be there.
namespace Kesto::UI {

class KsCommonSplashDialog final : public KsProtoDialog {
 public:
  static void Describe(TypeBuilder<KsCommonSplashDialog>& type) { type.Base<KsProtoDialog>(); }
};

/// Asks for consent to the privacy policy. It can be submitted only while its agree toggle is on.
class KsCommonReconsentDialog : public KsProtoDialog {
 public:
  static void Describe(TypeBuilder<KsCommonReconsentDialog>& type);

  Event<>& OnPrivacyPolicy() { return _onPrivacyPolicy; }
  Event<>& OnSubmit() { return _onSubmit; }

 protected:
  void OnCreatedEvent() override;

 private:
  void OnFirstFrameEvent() override { ShowAgreement(false); }
  void OnToggleConfirm() { ShowAgreement(!confirmButton->IsToggleOn()); }
  void ShowAgreement(bool isAgreed);

  Handle<KsProtoButton> privacyPolicyButton;
  Handle<KsProtoButton> confirmButton;
  Handle<KsProtoButton> submitButton;
  Event<> _onPrivacyPolicy;
  Event<> _onSubmit;
};

/// The first request for consent, which also names the product and links to the terms and the privacy notice.
class KsCommonConsentDialog final : public KsCommonReconsentDialog {
 public:
  static constexpr std::string_view TitlePlaceholder = "{title}";

  static void Describe(TypeBuilder<KsCommonConsentDialog>& type);

  Event<>& OnEula() { return _onEula; }
  Event<>& OnCCPANotice() { return _onCCPANotice; }

  std::string Title() const { return titleText.GetText(); }
  /// Also puts it in place of every placeholder in the authored body.
  void SetTitle(std::string_view title);

 private:
  void OnCreatedEvent() override;

  KsRawTextProperty titleText;
  KsRawTextProperty detailText;
  Handle<KsProtoButton> eulaButton;
  Handle<KsProtoButton> ccpaNoticeButton;
  std::string _detailFormat;
  Event<> _onEula;
  Event<> _onCCPANotice;
};

/// The settings: the legal pages, and a switch that opts out and cannot be turned back.
class KsCommonOptOutDialog final : public KsProtoDialog {
 public:
  static void Describe(TypeBuilder<KsCommonOptOutDialog>& type);

  Event<>& OnEula() { return _onEula; }
  Event<>& OnPrivacyPolicy() { return _onPrivacyPolicy; }
  Event<>& OnCCPANotice() { return _onCCPANotice; }
  Event<>& OnCopyright() { return _onCopyright; }
  Event<>& OnOptOut() { return _onOptOut; }
  Event<>& OnClose() { return _onClose; }

  /// Asked whenever the dialog is shown.
  void SetOptOutGetter(std::function<bool()> getter) { _getOptOut = std::move(getter); }
  void AcceptOptOut() { ShowState(true, true); }

 private:
  void OnCreatedEvent() override;
  void OnFirstFrameEvent() override { InitializeConfirmView(); }
  void BeforeShowEvent() override { InitializeConfirmView(); }
  void InitializeConfirmView() { ShowState(_getOptOut && _getOptOut(), false); }
  void ShowState(bool isOptOut, bool showsSuccess);
  void OnConfirm();

  Handle<KsProtoButton> eulaButton;
  Handle<KsProtoButton> privacyPolicyButton;
  Handle<KsProtoButton> ccpaNoticeButton;
  Handle<KsProtoButton> copyrightButton;
  Handle<RectTransform> successRoot;
  Handle<KsProtoButton> confirmButton;
  Handle<KsProtoButton> closeButton;
  std::function<bool()> _getOptOut;
  Event<> _onEula;
  Event<> _onPrivacyPolicy;
  Event<> _onCCPANotice;
  Event<> _onCopyright;
  Event<> _onOptOut;
  Event<> _onClose;
};

}  // namespace Kesto::UI
