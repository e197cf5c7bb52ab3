#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Playtest {

/// What someone who watches the field expects of a shot: it flies as the preview shows, enemies keep their present
/// course, and everything else stays where it is.
class FlightForecast {
 public:
  /// Looks at the field. Speeds come from comparing with the look before.
  void Observe(double now);

  /// How good a shot fired after `delay` seconds would be: 0 if it meets nothing worth hitting.
  float Score(Engine::Vector2 origin, Engine::Vector2 velocity, float delay) const;

  bool SeesMotion() const;

 private:
  /// A line with round ends, or with both ends in one place, a disc.
  struct Obstacle {
    Engine::Vector2 from;
    Engine::Vector2 to;
    float radius;
    Engine::Vector2 velocity;
    float worth;
    /// The speed at which a bumper sends a shot off.
    std::optional<float> kick;
  };

  void Add(const Engine::Collider& collider, Engine::Vector2 velocity);

  std::vector<Obstacle> _obstacles;
  std::map<int, Engine::Vector2> _positions;
  double _observedAt = 0;
};

}  // namespace Playtest
