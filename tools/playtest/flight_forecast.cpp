/*
 * Predicts what a shot would hit. `Observe` rebuilds the obstacles from the solid colliders in the
 * scene and gets their velocities from the positions it saw before. `Score` then flies a ball past
 * them in small steps and adds up what it meets. `Score` and `SeesMotion` know only the latest
 * look, so `Observe` must come first.
 */
#include "playtest/flight_forecast.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "game/play/enemies/enemy.h"
#include "game/play/gimmicks/breakable_gimmick.h"
#include "game/play/gimmicks/bumper.h"
#include "game/play/gimmicks/cage.h"

namespace Playtest {
namespace {

using namespace Kesto;
using namespace Kesto::Brackle;

// The board as a player comes to know it.
constexpr float Gravity = 8;
constexpr float BallRadius = 0.25f;
constexpr float Bounciness = 0.75f;
constexpr float BumperSpeed = 8;
constexpr float PreviewSeconds = 1.33f;
constexpr int HitsPerBall = 3;
// At the bumper speed of 8 a ball moves about 0.067 per step, roughly a quarter of its radius.
constexpr float Step = 1.0f / 120;

// The first match decides, so an enemy that cannot be hit is worth 0 even inside a cage.
float WorthOf(const SceneObject& object) {
  if (const auto enemy = object.GetComponentInParent<Enemy>()) return enemy->CanHit({}) ? 1 : 0;
  if (object.GetComponentInParent<Cage>()) return 0.9f;
  return object.GetComponentInParent<BreakableGimmick>() ? 0.2f : 0;
}

// Projects the point onto the line and clamps to its ends: from (0, 0) to (4, 0), the point (5, 3)
// gives 1.25, clamped to 1, hence (4, 0). A line of no length would divide by zero, so it returns
// early.
Vector2 ClosestPoint(Vector2 from, Vector2 to, Vector2 point) {
  const Vector2 line = to - from;
  return line == Vector2(0) ? from : from + line * Clamp01(glm::dot(point - from, line) / glm::dot(line, line));
}

}  // namespace

void FlightForecast::Observe(double now) {
  _obstacles.clear();
  const auto elapsed = static_cast<float>(now - std::exchange(_observedAt, now));
  for (const Handle<Collider>& collider : Scenes::FindComponents<Collider>()) {
    if (!collider->IsActiveAndEnabled() || collider->IsTrigger() || collider->Owner().Layer() != 0) continue;
    const Vector2 position = collider->GetTransform().Position();
    // An existing entry keeps its old position here. A collider seen for the first time is
    // compared with itself and so starts at rest.
    const auto [last, isNew] = _positions.try_emplace(collider->InstanceId(), position);
    Add(*collider, elapsed > 0 ? (position - std::exchange(last->second, position)) / elapsed : Vector2(0));
  }
}

void FlightForecast::Add(const Collider& collider, Vector2 velocity) {
  auto [kind, points, center, radius] = collider.Shape();
  // A single point makes the loop below add one line from the center to itself, which acts as a
  // disc.
  if (kind == ColliderShape::Kind::Circle) points = {center};
  const Transform& transform = collider.GetTransform();
  const auto kick = collider.Owner().GetComponentInParent<Bumper>() ? std::optional(BumperSpeed) : std::nullopt;
  // A chain is open and starts at its second point. Other shapes also get the line from the last
  // point to the first, so 4 points make 3 lines or 4.
  for (size_t i = kind == ColliderShape::Kind::Chain ? 1 : 0; i < points.size(); ++i) {
    const Vector2 previous = points[(i + points.size() - 1) % points.size()];
    _obstacles.push_back({transform.TransformPoint({previous, 0}), transform.TransformPoint({points[i], 0}),
                          radius * std::abs(transform.WorldScale().x), velocity, WorthOf(collider.Owner()), kick});
  }
}

float FlightForecast::Score(Vector2 position, Vector2 velocity, float delay) const {
  float score = 0;
  int hits = 0;
  // Nobody trusts a forecast much beyond its first bounce.
  float trust = 1;
  for (float time = 0; time < PreviewSeconds && hits < HitsPerBall; time += Step) {
    velocity.y -= Gravity * Step;
    position += velocity * Step;
    for (const Obstacle& obstacle : _obstacles) {
      // Shifts the ball back by the obstacle's travel so far, so the obstacle's ends can stay as
      // observed.
      const Vector2 relative = position - obstacle.velocity * (delay + time);
      const Vector2 away = relative - ClosestPoint(obstacle.from, obstacle.to, relative);
      // Ignoring a ball that already moves away keeps one contact from counting again in the next
      // steps. It also skips a zero `away`, which has no direction.
      if (glm::length(away) > obstacle.radius + BallRadius || glm::dot(away, velocity) >= 0) continue;
      const Vector2 normal = Normalized(away);
      // A square hit is surer than a graze.
      score += trust * obstacle.worth * (0.5f - glm::dot(normal, Normalized(velocity)) / 2);
      // Worthless obstacles bounce the ball and lower the trust, but do not use up the hits.
      hits += obstacle.worth > 0;
      trust *= 0.6f;
      // Reverses the part of the velocity along the normal and keeps three quarters of it: 4
      // inward becomes 3 outward.
      velocity -= normal * ((1 + Bounciness) * glm::dot(normal, velocity));
      if (obstacle.kick) velocity = Normalized(velocity) * *obstacle.kick;
    }
  }
  return score;
}

bool FlightForecast::SeesMotion() const {
  return std::ranges::any_of(_obstacles,
                             [](const Obstacle& obstacle) { return glm::length(obstacle.velocity) > 0.05f; });
}

}  // namespace Playtest
