/*
 * Describes a gradient's keys for storage and blends linearly between neighbouring keys.
 */
#include "engine/core/gradient.h"

#include "engine/core/type_builder.h"

namespace Engine {

void Gradient::Key::Describe(TypeBuilder<Key>& type) { type.Field("time", &Key::time).Field("color", &Key::color); }

void Gradient::Describe(TypeBuilder<Gradient>& type) { type.Field("keys", &Gradient::keys); }

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  if (time <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& from = keys[i - 1];
    const Key& to = keys[i];
    // Here time is at least from.time, so the divisor is never zero, even for keys with equal
    // times. Time 0.3 between 0.2 and 0.6 gives 0.25.
    if (time < to.time) return Lerp(from.color, to.color, (time - from.time) / (to.time - from.time));
  }
  return keys.back().color;
}

}  // namespace Engine
