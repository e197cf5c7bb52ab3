/*
 * Turns touches into animation, sound, vibration and events for a button. Creation collects the
 * components and applies an enabled state requested earlier; initialisation then subscribes to the
 * touch behaviour. Each touch callback first asks whether the button is touchable, then plays its
 * feedback, and raises its event last. The look is chosen in steps, from disabled to selected to
 * plain, and is reached either by a clip or by an immediate change.
 */
#include "app/ui/ks_proto_button.h"

#include "app/ui/ks_animation_util.h"
#include "app/util/ks_sound_util.h"
#include "app/util/ks_vibrator.h"
#include "framework/events/qn_event_helper.h"

namespace Kesto::UI {
namespace {

void Vibrate(float seconds) {
  if (const auto vibrator = Core::KsVibrator::Instance(); vibrator && seconds > 0) vibrator->Vibrate(seconds);
}

}  // namespace

void Describe(TypeBuilder<KsProtoButton::ButtonType>& type) {
  using enum KsProtoButton::ButtonType;
  type.Values({{"Normal", Normal}, {"Selected", Selected}, {"CancellableSelected", CancellableSelected}});
}

void KsProtoButton::Describe(TypeBuilder<KsProtoButton>& type) {
  type.Base<Component>()
      .Field("customButtonName", &KsProtoButton::customButtonName)
      .Field("buttonType", &KsProtoButton::buttonType)
      .Field("controlCanvasGroup", &KsProtoButton::controlCanvasGroup)
      .Field("disabledCanvasGroupAlpha", &KsProtoButton::disabledCanvasGroupAlpha)
      .Field("buttonSelectedObject", &KsProtoButton::buttonSelectedObject)
      .Field("initClip", &KsProtoButton::initClip)
      .Field("touchDownClip", &KsProtoButton::touchDownClip)
      .Field("touchUpInsideClip", &KsProtoButton::touchUpInsideClip)
      .Field("enabledClip", &KsProtoButton::enabledClip)
      .Field("disabledClip", &KsProtoButton::disabledClip)
      .Field("selectedClip", &KsProtoButton::selectedClip)
      .Field("touchDownSound", &KsProtoButton::touchDownSound)
      .Field("touchUpInsideSound", &KsProtoButton::touchUpInsideSound)
      .Field("touchDownVibrationSeconds", &KsProtoButton::touchDownVibrationSeconds)
      .Field("touchUpVibrationSeconds", &KsProtoButton::touchUpVibrationSeconds);
}

void KsProtoButton::OnCreated() {
  mSubscriptions = std::make_shared<Quarn::Core::QnCompositeDisposable>();
  _engineButton = Owner().GetComponent<Button>();
  mAnimation = Owner().GetComponent<ClipPlayer>();
  mCanvasGroup = Owner().GetComponent<CanvasGroup>();
  mTouchBehaviour = Owner().GetComponent<KsProtoTouchBehaviour>();
  _buttonName = customButtonName.empty() ? Owner().Name() : customButtonName;
  InitializeEngineButton();
  // Applies a request that came before the components were known, without a clip. Only after this
  // do requests take effect directly.
  if (mHasInitEnabled) ChangeButtonEnabledInternal(mInitEnabled, false);
  mIsInitialized = true;
}

void KsProtoButton::Initialize() {
  using Quarn::Core::QnEventHelper::QnSubscribe;
  // Creation must have come first, as it finds the touch behaviour. The callbacks capture this
  // object, so their subscriptions go where destruction disposes them.
  Subscriptions().Add(QnSubscribe(mTouchBehaviour->OnTouchDown(), [this] { OnTouchDownCallback(); }));
  Subscriptions().Add(QnSubscribe(mTouchBehaviour->OnTouchUpInside(), [this] { OnTouchUpInsideCallback(); }));
  Subscriptions().Add(QnSubscribe(mTouchBehaviour->OnTouchCancelled(), [this] { OnTouchCancelledCallback(); }));
  Subscriptions().Add(QnSubscribe(mTouchBehaviour->OnLongTouch(), [this] { OnLongTouchCallback(); }));
}

// The look is chosen afresh on each activation, from the interactable state and the toggle.
void KsProtoButton::OnActivated() { PlayDisabledAnimation(_engineButton->IsInteractable(), true); }

void KsProtoButton::OnDestroyed() {
  // The member is emptied before the disposal, so code that runs during it finds no subscriptions
  // here.
  if (mSubscriptions) std::exchange(mSubscriptions, nullptr)->Dispose();
  _engineButton = nullptr;
  mAnimation = nullptr;
  mCanvasGroup = nullptr;
  mTouchBehaviour = nullptr;
}

void KsProtoButton::ChangeButtonEnabled(bool isEnabled) {
  // Before creation the request is only remembered, and the last one wins. An inactive object gets
  // its look without a clip, because KsAnimationUtil plays nothing on one.
  if (mIsInitialized) return ChangeButtonEnabledInternal(isEnabled, Owner().IsActiveInHierarchy());
  mHasInitEnabled = true;
  mInitEnabled = isEnabled;
}

void KsProtoButton::ChangeButtonEnabledInternal(bool isEnabled, bool withAnimation) {
  _engineButton->SetInteractable(isEnabled);
  PlayDisabledAnimation(isEnabled, withAnimation);
}

void KsProtoButton::ApplySelectedAnimation() {
  // A disabled button keeps its disabled look. Unless its type is Normal, the toggle shows once it
  // is enabled again, by way of PlayTouchCancelAnimation.
  if (!mIsInitialized || !_engineButton->IsInteractable()) return;
  const bool withAnimation = Owner().IsActiveInHierarchy();
  _isToggleOn ? PlaySelectedAnimation(withAnimation) : PlayTouchCancelAnimation(withAnimation, false);
}

void KsProtoButton::ResetTouchState() {
  if (!mIsInitialized) return;
  mTouchBehaviour->ResetTouchState();
  PlayDisabledAnimation(_engineButton->IsInteractable(), Owner().IsActiveInHierarchy());
}

Task<> KsProtoButton::PressAsync() { return IsActiveAndEnabled() ? mTouchBehaviour->PressAsync() : Task<>(); }

bool KsProtoButton::IsButtonTouchable() const {
  // A button of type Selected takes no touches while it is on; a CancellableSelected one still
  // does.
  return mIsInitialized && _engineButton->IsInteractable() && !(buttonType == ButtonType::Selected && _isToggleOn);
}

void KsProtoButton::OnTouchDownCallback() {
  if (!IsButtonTouchable()) return;
  PlayTouchDownAnimation();
  PlayTouchDownSound();
  PlayTouchDownVibration();
  // Raised last, so that if a handler disables the button or changes its toggle, the look that
  // results is not replaced by the touch-down clip.
  _down.Raise(*this);
}

void KsProtoButton::OnTouchUpInsideCallback() {
  // Asked again at the release: a button that was disabled after the touch-down gives neither
  // feedback nor event.
  if (!IsButtonTouchable()) return;
  PlayTouchUpInsideAnimation();
  PlayTouchUpSound();
  PlayTouchUpVibration();
  _upInside.Raise(*this);
}

void KsProtoButton::OnTouchCancelledCallback() {
  if (!IsButtonTouchable()) return;
  PlayTouchCancelAnimation(true, false);
  _cancelled.Raise(*this);
}

void KsProtoButton::OnLongTouchCallback() {
  if (!IsButtonTouchable()) return;
  PlayLongTouchAnimation();
  _long.Raise(*this);
}

void KsProtoButton::PlayTouchCancelAnimation(bool withAnimation, bool changeEnabled) {
  // A button that is on goes back to its selected look, whether a touch was cancelled or the
  // button was enabled again.
  if (buttonType != ButtonType::Normal && _isToggleOn) return PlaySelectedAnimation(withAnimation);
  // The enabled clip is for changes of the enabled state, and only if one is set. A cancelled
  // touch passes false and so returns to the initial clip.
  withAnimation ? PlayClip(changeEnabled && enabledClip ? enabledClip : initClip) : ChangeTouchCancel();
}

void KsProtoButton::PlayDisabledAnimation(bool isEnabled, bool withAnimation) {
  if (isEnabled) return PlayTouchCancelAnimation(withAnimation, true);
  withAnimation ? PlayClip(disabledClip) : ChangeDisabledState();
}

void KsProtoButton::PlaySelectedAnimation(bool withAnimation) {
  withAnimation ? PlayClip(selectedClip) : ChangeSelectedState();
}

void KsProtoButton::PlayTouchDownSound() { Core::KsSoundUtil::PlayOneShot(touchDownSound); }

void KsProtoButton::PlayTouchUpSound() { Core::KsSoundUtil::PlayOneShot(touchUpInsideSound); }

void KsProtoButton::PlayTouchDownVibration() { Vibrate(touchDownVibrationSeconds); }

void KsProtoButton::PlayTouchUpVibration() { Vibrate(touchUpVibrationSeconds); }

// The result is ignored: with no player or no clip, the button simply keeps its present look.
void KsProtoButton::PlayClip(const Handle<AnimationClip>& clip) { KsAnimationUtil::Play(mAnimation, clip); }

void KsProtoButton::SetLook(float alpha, bool isSelected) {
  // The alpha changes only if the button is set to control its canvas group and has one. The
  // selected object is optional too.
  if (controlCanvasGroup && mCanvasGroup) mCanvasGroup->alpha = alpha;
  if (buttonSelectedObject) buttonSelectedObject->SetActive(isSelected);
}

}  // namespace Kesto::UI
