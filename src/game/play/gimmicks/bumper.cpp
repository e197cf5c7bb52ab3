/*
 * Acts as a shot leaves contact: it resets the shot's speed, holds the shot for a moment, and
 * plays the bumper's animation and sound.
 */
#include "game/play/gimmicks/bumper.h"

#include "app/util/ks_sound_util.h"
#include "game/play/shots/shot.h"

namespace Kesto::Brackle {

void Bumper::Describe(TypeBuilder<Bumper>& type) {
  type.Base<Gimmick>()
      .Field("reflectVelocity", &Bumper::reflectVelocity)
      .Field("hitStopSeconds", &Bumper::hitStopSeconds)
      .Field("animator", &Bumper::animator)
      .Field("hitAnimationName", &Bumper::hitAnimationName)
      .Field("hitSound", &Bumper::hitSound);
}

void Bumper::OnContactEnd(const Contact& contact) {
  const auto shot = contact.other.Owner().GetComponent<Shot>();
  // Other bodies are ignored, and so is a contact while either side is outside its frame cycle.
  if (!InFrameCycle() || !shot || !shot->InFrameCycle()) return;
  RigidBody& body = *shot->RigidBody();
  // Only the direction is kept: with the default 5, a shot leaving at (6, 8) goes on at (3, 4).
  body.SetVelocity(Normalized(body.Velocity()) * reflectVelocity);
  Forget(shot->HitStop(hitStopSeconds));
  animator->Play(hitAnimationName, 0.0f);
  Core::KsSoundUtil::PlayOneShot(hitSound);
}

}  // namespace Kesto::Brackle
