/*
 * Turns button taps on the boot dialogs into events and keeps their switches in step with the
 * state they stand for. Each dialog first runs its base's creation step, then subscribes through
 * OnTap, which stores the subscription in the view itself. Most taps are passed straight on as
 * events, while the confirm buttons go through a method first. Opening a page or carrying out a
 * choice is left to whoever listens.
 */
#include "app/boot_scene/ks_common_dialogs.h"

#include "framework/events/qn_event_helper.h"

namespace Kesto::UI {
namespace {

/// `reaction` is a handler, or an event to raise.
template <class Reaction>
void OnTap(KsProtoView& view, const Handle<KsProtoButton>& button, Reaction&& reaction) {
  view.Subscriptions().Add(Quarn::Core::QnEventHelper::QnSubscribe(button->OnTouchUpInside(), reaction));
}

}  // namespace

void KsCommonReconsentDialog::Describe(TypeBuilder<KsCommonReconsentDialog>& type) {
  type.Base<KsProtoDialog>()
      .Field("privacyPolicyButton", &KsCommonReconsentDialog::privacyPolicyButton)
      .Field("confirmButton", &KsCommonReconsentDialog::confirmButton)
      .Field("submitButton", &KsCommonReconsentDialog::submitButton);
}

void KsCommonReconsentDialog::OnCreatedEvent() {
  KsProtoDialog::OnCreatedEvent();
  OnTap(*this, privacyPolicyButton, _onPrivacyPolicy);
  OnTap(*this, confirmButton, [this] { OnToggleConfirm(); });
  OnTap(*this, submitButton, _onSubmit);
}

// The switch itself holds the agreement: a tap calls this with the opposite of what the switch
// shows. The first frame passes false, so submitting is disabled until the first tap passes true.
void KsCommonReconsentDialog::ShowAgreement(bool isAgreed) {
  confirmButton->SetSwitch(isAgreed);
  confirmButton->ApplySelectedAnimation();
  submitButton->ChangeButtonEnabled(isAgreed);
  submitButton->ApplySelectedAnimation();
}

void KsCommonConsentDialog::Describe(TypeBuilder<KsCommonConsentDialog>& type) {
  type.Base<KsCommonReconsentDialog>()
      .Field("titleText", &KsCommonConsentDialog::titleText)
      .Field("detailText", &KsCommonConsentDialog::detailText)
      .Field("eulaButton", &KsCommonConsentDialog::eulaButton)
      .Field("ccpaNoticeButton", &KsCommonConsentDialog::ccpaNoticeButton);
}

void KsCommonConsentDialog::SetTitle(std::string_view title) {
  titleText.SetText(title);
  std::string detail = _detailFormat;
  // The search resumes behind the inserted title, so a title that itself contains the placeholder
  // cannot loop. With "Play {title}!" and "Kes", the match is at 5 and the next search starts at
  // 8, on the "!".
  for (size_t at = 0; (at = detail.find(TitlePlaceholder, at)) != std::string::npos; at += title.size()) {
    detail.replace(at, TitlePlaceholder.size(), title);
  }
  detailText.SetText(detail);
}

void KsCommonConsentDialog::OnCreatedEvent() {
  KsCommonReconsentDialog::OnCreatedEvent();
  // Keeps the body with its placeholders, because SetTitle overwrites the label. SetTitle must
  // therefore come later, or it would work from an empty format.
  _detailFormat = detailText.GetText();
  OnTap(*this, eulaButton, _onEula);
  OnTap(*this, ccpaNoticeButton, _onCCPANotice);
}

void KsCommonOptOutDialog::Describe(TypeBuilder<KsCommonOptOutDialog>& type) {
  type.Base<KsProtoDialog>()
      .Field("eulaButton", &KsCommonOptOutDialog::eulaButton)
      .Field("privacyPolicyButton", &KsCommonOptOutDialog::privacyPolicyButton)
      .Field("ccpaNoticeButton", &KsCommonOptOutDialog::ccpaNoticeButton)
      .Field("copyrightButton", &KsCommonOptOutDialog::copyrightButton)
      .Field("successRoot", &KsCommonOptOutDialog::successRoot)
      .Field("confirmButton", &KsCommonOptOutDialog::confirmButton)
      .Field("closeButton", &KsCommonOptOutDialog::closeButton);
}

void KsCommonOptOutDialog::OnCreatedEvent() {
  KsProtoDialog::OnCreatedEvent();
  OnTap(*this, eulaButton, _onEula);
  OnTap(*this, privacyPolicyButton, _onPrivacyPolicy);
  OnTap(*this, ccpaNoticeButton, _onCCPANotice);
  OnTap(*this, confirmButton, [this] { OnConfirm(); });
  OnTap(*this, copyrightButton, _onCopyright);
  OnTap(*this, closeButton, _onClose);
}

void KsCommonOptOutDialog::ShowState(bool isOptOut, bool showsSuccess) {
  confirmButton->SetSwitch(isOptOut);
  confirmButton->ApplySelectedAnimation();
  if (successRoot) successRoot->Owner().SetActive(showsSuccess);
}

void KsCommonOptOutDialog::OnConfirm() {
  // A tap while the switch is on does nothing. The switch is not moved here but by AcceptOptOut,
  // so an opt-out that does not go through leaves it off and can be tapped again.
  if (!confirmButton->IsToggleOn()) _onOptOut.Raise();
}

}  // namespace Kesto::UI
