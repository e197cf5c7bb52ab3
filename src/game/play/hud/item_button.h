#pragma once

#include "app/kesto.h"
#include "app/ui/ks_proto_button.h"

namespace Kesto::Brackle {

/// A slot's button, whose answer to a press can be switched off while items cannot be used.
class ItemButton final : public UI::KsProtoButton {
 public:
  static void Describe(TypeBuilder<ItemButton>& type) { type.Base<KsProtoButton>(); }

  bool IsAnimatable() const { return _isAnimatable; }
  void SetIsAnimatable(bool isAnimatable) { _isAnimatable = isAnimatable; }

 private:
  void PlayTouchDownAnimation() override {
    if (_isAnimatable) KsProtoButton::PlayTouchDownAnimation();
  }

  void PlayTouchDownSound() override {
    if (_isAnimatable) KsProtoButton::PlayTouchDownSound();
  }

  void PlayTouchDownVibration() override {
    if (_isAnimatable) KsProtoButton::PlayTouchDownVibration();
  }

  bool _isAnimatable = true;
};

}  // namespace Kesto::Brackle
