#pragma once

#include <any>
#include <memory>
#include <string>

#include "app/ui/ks_proto_touch_behaviour.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "framework/events/qn_composite_disposable.h"

namespace Kesto::UI {

class KsProtoButton;

using KsProtoButtonEvent = Event<KsProtoButton&>;

/// The kit's button: it passes on the touches that its state allows, with clips, sound and vibration. Its object needs
/// an engine `Button`, which holds the interactable flag, and a `KsProtoTouchBehaviour`. A clip player, a canvas group
/// and every piece of feedback are optional.
class KsProtoButton : public Component {
 public:
  enum class ButtonType {
    Normal,
    /// A toggle that ignores touches while it is on.
    Selected,
    /// A toggle that can be touched while it is on.
    CancellableSelected
  };

  static void Describe(TypeBuilder<KsProtoButton>& type);

  // Each is raised only while the button is touchable, and is followed by the form that carries the button.

  Event<>& OnTouchDown() { return _down.plain; }
  Event<>& OnTouchUpInside() { return _upInside.plain; }
  Event<>& OnLongTouch() { return _long.plain; }
  Event<>& OnTouchCancelled() { return _cancelled.plain; }
  KsProtoButtonEvent& OnTouchDownButton() { return _down.withButton; }
  KsProtoButtonEvent& OnTouchUpInsideButton() { return _upInside.withButton; }
  KsProtoButtonEvent& OnLongTouchButton() { return _long.withButton; }
  KsProtoButtonEvent& OnTouchCancelledButton() { return _cancelled.withButton; }

  /// From the first time its object is active. The members down to `ButtonName` are empty before that.
  bool IsInitialized() const { return mIsInitialized; }
  /// Throws before the button's creation and after its destruction, which disposes them.
  Quarn::Core::QnCompositeDisposable& Subscriptions() const { return Require(mSubscriptions); }
  const Handle<Button>& EngineButton() const { return _engineButton; }
  const Handle<ClipPlayer>& Animation() const { return mAnimation; }
  const Handle<CanvasGroup>& GetCanvasGroup() const { return mCanvasGroup; }
  const Handle<KsProtoTouchBehaviour>& TouchBehaviour() const { return mTouchBehaviour; }
  const std::string& ButtonName() const { return _buttonName; }

  /// Before creation, what was last asked for.
  bool IsButtonEnabled() const { return mIsInitialized ? _engineButton->IsInteractable() : mInitEnabled; }
  void ChangeButtonEnabled(bool isEnabled);

  bool IsToggleOn() const { return _isToggleOn; }
  /// Leaves the look alone: follow it with `ApplySelectedAnimation`.
  virtual void SetSwitch(bool flag) { _isToggleOn = flag; }
  virtual void ApplySelectedAnimation();

  /// Forgets the touch without any event, and goes back to the look of rest.
  void ResetTouchState();
  /// A tap made by code.
  Task<> PressAsync();

  /// Whatever the button's owner attaches to it.
  std::any Param;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override { Initialize(); }
  void OnDestroyed() override;
  void OnActivated() override;

  /// Subscribes to the touch behaviour.
  virtual void Initialize();
  virtual void OnLongTouchCallback();
  virtual bool IsButtonTouchable() const;

  virtual void PlayTouchDownAnimation() { PlayClip(touchDownClip); }
  virtual void PlayTouchUpInsideAnimation() { PlayClip(touchUpInsideClip); }
  /// The look of rest. `changeEnabled` says that it comes from being enabled.
  virtual void PlayTouchCancelAnimation(bool withAnimation, bool changeEnabled);
  virtual void PlayLongTouchAnimation() {}
  virtual void PlayDisabledAnimation(bool isEnabled, bool withAnimation);
  virtual void PlaySelectedAnimation(bool withAnimation);

  // The same looks without a clip.

  virtual void ChangeTouchCancel() { SetLook(1, false); }
  virtual void ChangeDisabledState() { SetLook(disabledCanvasGroupAlpha, false); }
  virtual void ChangeSelectedState() { SetLook(1, true); }

  virtual void PlayTouchDownSound();
  virtual void PlayTouchUpSound();
  virtual void PlayTouchDownVibration();
  virtual void PlayTouchUpVibration();

 private:
  struct TouchEvents {
    void Raise(KsProtoButton& button) const {
      plain.Raise();
      withButton.Raise(button);
    }

    Event<> plain;
    KsProtoButtonEvent withButton;
  };

  void InitializeEngineButton() { _engineButton->SetTransition(SelectableTransition::None); }
  void ChangeButtonEnabledInternal(bool isEnabled, bool withAnimation);
  void OnTouchDownCallback();
  void OnTouchUpInsideCallback();
  void OnTouchCancelledCallback();
  void PlayClip(const Handle<AnimationClip>& clip);
  void SetLook(float alpha, bool isSelected);

  std::string customButtonName;
  ButtonType buttonType = ButtonType::Normal;
  bool controlCanvasGroup = true;
  float disabledCanvasGroupAlpha = 0.5f;
  Handle<SceneObject> buttonSelectedObject;
  Handle<AnimationClip> initClip;
  Handle<AnimationClip> touchDownClip;
  Handle<AnimationClip> touchUpInsideClip;
  Handle<AnimationClip> enabledClip;
  Handle<AnimationClip> disabledClip;
  Handle<AnimationClip> selectedClip;
  Handle<AudioClip> touchDownSound;
  Handle<AudioClip> touchUpInsideSound;
  float touchDownVibrationSeconds = 0;
  float touchUpVibrationSeconds = 0;

  bool mIsInitialized = false;
  std::shared_ptr<Quarn::Core::QnCompositeDisposable> mSubscriptions;
  Handle<Button> _engineButton;
  Handle<ClipPlayer> mAnimation;
  Handle<CanvasGroup> mCanvasGroup;
  Handle<KsProtoTouchBehaviour> mTouchBehaviour;
  bool mHasInitEnabled = false;
  bool mInitEnabled = false;
  std::string _buttonName;
  bool _isToggleOn = false;
  TouchEvents _down;
  TouchEvents _upInside;
  TouchEvents _long;
  TouchEvents _cancelled;
};

void Describe(TypeBuilder<KsProtoButton::ButtonType>& type);

}  // namespace Kesto::UI
