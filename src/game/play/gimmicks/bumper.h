#pragma once

#include <string>

#include "engine/animation/sprite_animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "game/play/gimmicks/gimmick.h"

namespace Kesto::Brackle {

/// Sends a shot off at one speed, in whatever direction it was leaving.
class Bumper final : public Gimmick, public IContactListener {
 public:
  static void Describe(TypeBuilder<Bumper>& type);

  void OnContactEnd(const Contact& contact) override;

 private:
  float reflectVelocity = 5;
  float hitStopSeconds = 0.01f;
  Handle<SpriteAnimator> animator;
  std::string hitAnimationName = "hit";
  Handle<AudioClip> hitSound;
};

}  // namespace Kesto::Brackle
