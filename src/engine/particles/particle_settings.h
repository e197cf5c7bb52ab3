#pragma once

#include <vector>

#include "engine/core/gradient.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"

namespace Engine {

/// A value that each particle draws for itself. Written as one number, or as [min, max].
struct ValueRange {
  float min = 0;
  float max = min;

  float Draw(RandomGenerator& random) const { return min == max ? min : random.Range(min, max); }
};

template <>
struct Codec<ValueRange> {
  static void Read(ValueRange& value, const JsonReader& json);
  static Json Write(ValueRange value) { return Json::Array{value.min, value.max}; }
};

/// A number that changes along 0 to 1, written as [[time, value], ...] in order of time.
struct Curve {
  std::vector<Vector2> keys;

  float Evaluate(float time, float withoutKeys) const;
};

template <>
struct Codec<Curve> {
  static void Read(Curve& value, const JsonReader& json) { Codec<std::vector<Vector2>>::Read(value.keys, json); }
  static Json Write(const Curve& value) { return Codec<std::vector<Vector2>>::Write(value.keys); }
};

struct Burst {
  float time = 0;
  int count = 1;

  static void Describe(TypeBuilder<Burst>& type) { type.Field("time", &Burst::time).Field("count", &Burst::count); }
};

/// Where particles start and which way they go. Each takes a heading within `spread` around `direction`, in degrees
/// from the x axis, and starts `radius` along it from a point within `box`. The default is a point that bursts evenly.
struct EmissionShape {
  ValueRange radius;
  Vector2 box;
  float direction = 90;
  float spread = 360;

  static void Describe(TypeBuilder<EmissionShape>& type);
};

enum class SimulationSpace { Local, World };
/// Whether particles are scaled by the whole hierarchy or by their own transform alone.
enum class ScalingMode { Hierarchy, Local };
enum class CustomDataMode { Disabled, Vector, Color };

void Describe(TypeBuilder<SimulationSpace>& type);
void Describe(TypeBuilder<ScalingMode>& type);
void Describe(TypeBuilder<CustomDataMode>& type);

/// Up to four numbers for a shader, over a particle's life.
struct CustomDataChannel {
  CustomDataMode mode = CustomDataMode::Disabled;
  int componentCount = 4;
  std::vector<Curve> components;
  Gradient color;

  static void Describe(TypeBuilder<CustomDataChannel>& type);
  Vector4 Evaluate(float life) const;
};

/// A ribbon behind each particle, which tapers and fades towards its tail.
struct TrailSettings {
  bool isEnabled = false;
  /// How much of the particle's past it shows.
  float seconds = 0.2f;
  /// In sizes of the particle.
  float width = 1;
  Color color = Color::White();

  static void Describe(TypeBuilder<TrailSettings>& type);
};

}  // namespace Engine
