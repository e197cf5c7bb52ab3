/*
 * Reads and evaluates the adjustable values of particle effects and lists their fields and
 * enumeration names for the type descriptions. A `CustomDataChannel` evaluates either its gradient
 * or its curves, depending on its mode.
 */
#include "engine/particles/particle_settings.h"

namespace Engine {

void Codec<ValueRange>::Read(ValueRange& value, const JsonReader& json) {
  if (json.IsNumber()) {
    // Only `min` is given, and `max` takes its value by default, so 3 reads as the range 3 to 3
    // and `Draw` uses no random number.
    value = {json.Float()};
    return;
  }
  const auto ends = json.Elements();
  if (ends.size() != 2) json.Fail("expected a number or [min, max]");
  value = {ends[0].Float(), ends[1].Float()};
}

// Interpolates linearly between neighbouring keys and holds the end values outside them. With keys
// (0, 2) and (0.5, 6), time 0.25 is halfway and gives 4.
float Curve::Evaluate(float time, float withoutKeys) const {
  if (keys.empty()) return withoutKeys;
  if (time <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Vector2 from = keys[i - 1];
    // Relies on keys in order of time: `time` is then at least `from.x` and below the next key, so
    // the divisor is above zero even where two keys share a time.
    if (time < keys[i].x) return glm::mix(from.y, keys[i].y, (time - from.x) / (keys[i].x - from.x));
  }
  return keys.back().y;
}

void EmissionShape::Describe(TypeBuilder<EmissionShape>& type) {
  type.Field("radius", &EmissionShape::radius)
      .Field("box", &EmissionShape::box)
      .Field("direction", &EmissionShape::direction)
      .Field("spread", &EmissionShape::spread);
}

void Describe(TypeBuilder<SimulationSpace>& type) {
  type.Values({{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
}

void Describe(TypeBuilder<ScalingMode>& type) {
  type.Values({{"Hierarchy", ScalingMode::Hierarchy}, {"Local", ScalingMode::Local}});
}

void Describe(TypeBuilder<CustomDataMode>& type) {
  type.Values(
      {{"Disabled", CustomDataMode::Disabled}, {"Vector", CustomDataMode::Vector}, {"Color", CustomDataMode::Color}});
}

void CustomDataChannel::Describe(TypeBuilder<CustomDataChannel>& type) {
  type.Field("mode", &CustomDataChannel::mode)
      .Field("componentCount", &CustomDataChannel::componentCount)
      .Field("components", &CustomDataChannel::components)
      .Field("color", &CustomDataChannel::color);
}

Vector4 CustomDataChannel::Evaluate(float life) const {
  if (mode == CustomDataMode::Color) {
    const auto [r, g, b, a] = color.Evaluate(life);
    return {r, g, b, a};
  }
  Vector4 value;
  // The smallest limit wins: a `componentCount` of 3 with two curves evaluates 2, which keeps both
  // indexes in range. A negative count evaluates none.
  const int count =
      mode == CustomDataMode::Vector ? std::min({4, componentCount, static_cast<int>(components.size())}) : 0;
  // A curve without keys gives 0.
  for (int i = 0; i < count; ++i) value[i] = components[i].Evaluate(life, 0);
  return value;
}

void TrailSettings::Describe(TypeBuilder<TrailSettings>& type) {
  // The described name differs from the member's, so `FindField` needs "enabled", not "isEnabled".
  type.Field("enabled", &TrailSettings::isEnabled)
      .Field("seconds", &TrailSettings::seconds)
      .Field("width", &TrailSettings::width)
      .Field("color", &TrailSettings::color);
}

}  // namespace Engine
