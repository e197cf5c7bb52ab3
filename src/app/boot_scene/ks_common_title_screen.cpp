/*
 * Passes taps on the start and settings buttons on as events and fills the two id labels. A screen
 * without one of the buttons skips that subscription.
 */
#include "app/boot_scene/ks_common_title_screen.h"

#include "framework/events/qn_event_helper.h"

namespace Kesto::UI {

using Quarn::Core::QnEventHelper::QnSubscribe;

void KsCommonTitleScreen::Describe(TypeBuilder<KsCommonTitleScreen>& type) {
  type.Base<KsProtoRootView>()
      .Field("enableSafeArea", &KsCommonTitleScreen::enableSafeArea)
      .Field("startButton", &KsCommonTitleScreen::startButton)
      .Field("settingsButton", &KsCommonTitleScreen::settingsButton)
      .Field("cloudIdText", &KsCommonTitleScreen::cloudIdText)
      .Field("attributionIdText", &KsCommonTitleScreen::attributionIdText);
}

void KsCommonTitleScreen::SetInfoText(std::string_view cloudId, std::string_view attributionId) {
  _isInitializedInfo = true;
  cloudIdText.SetText(cloudId);
  attributionIdText.SetText(attributionId);
}

void KsCommonTitleScreen::OnCreatedEvent() {
  if (startButton) Subscriptions().Add(QnSubscribe(startButton->OnTouchUpInside(), _onStart));
  if (settingsButton) Subscriptions().Add(QnSubscribe(settingsButton->OnTouchUpInside(), _onSettings));
}

void KsCommonTitleScreen::OnFirstFrameEvent() {
  // Blanks the labels only if no ids have been set yet. Without the flag, ids that arrive before
  // the first frame would be wiped here.
  if (!_isInitializedInfo) SetInfoText("", "");
}

}  // namespace Kesto::UI
