#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// In the system's simulation space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float angle = 0;
  float spin = 0;
  Color color;

  float Life() const { return age / lifetime; }
};

/// Where a particle has been, the latest first.
using ParticleTrail = std::array<Vector3, 8>;

/// Emits and moves particles; a `ParticleSystemRenderer` beside it shows them. It starts afresh whenever its object
/// becomes active. One that does not loop runs until its duration has passed and its last particle has died.
class ParticleSystem final : public Component {
 public:
  /// The largest `maxParticles` that content may ask for: each particle is kept and drawn every frame.
  static constexpr int MostParticles = 5000;

  static void Describe(TypeBuilder<ParticleSystem>& type);
  /// For the runtime.
  static void AdvanceAll(float seconds);

  float duration = 1;
  bool isLooping = false;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  ScalingMode scalingMode = ScalingMode::Hierarchy;
  int maxParticles = 500;

  /// Particles a second.
  float rate = 0;
  std::vector<Burst> bursts;
  EmissionShape shape;

  ValueRange lifetime{1};
  ValueRange speed;
  ValueRange size{1};
  ValueRange angle;
  /// Degrees a second.
  ValueRange spin;
  /// Each particle takes one of them; white without any.
  std::vector<Color> colors;

  /// Downwards in the simulation space, in units a second squared.
  float gravity = 0;
  /// The share of its speed that a particle loses in a second, compounded.
  float drag = 0;
  Gradient colorOverLife;
  Curve sizeOverLife;

  CustomDataChannel custom1;
  CustomDataChannel custom2;
  TrailSettings trails;

  /// Within the current loop. It rests at the duration of a system that does not loop.
  float Time() const { return _time; }
  /// Whether it will still show anything, or a system below it will.
  bool IsRunning(bool withChildren = true) const;
  bool IsPaused() const { return _isPaused; }

  /// Goes on after a pause, or starts again once ended. Both also reach the systems below.
  void Play();
  void Pause();

  /// They may be changed in place.
  std::span<Particle> Particles() { return _particles; }
  std::span<const Particle> Particles() const { return _particles; }
  /// One for each particle while trails are enabled.
  std::span<ParticleTrail> Trails() { return _trails; }
  std::span<const ParticleTrail> Trails() const { return _trails; }

  /// From the space of the emitter into the world.
  Matrix4 EmitterToWorld() const;

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  void Restart();
  void Advance(float seconds);
  void MoveParticles(float seconds);
  void ExtendTrails(float seconds);
  void EmitBetween(float from, float to);
  void Emit(int count);

  std::vector<Particle> _particles;
  std::vector<ParticleTrail> _trails;
  RandomGenerator _random;
  float _time = 0;
  float _owedParticles = 0;
  float _sinceTrailPoint = 0;
  bool _isEmitting = false;
  bool _isPaused = false;
};

}  // namespace Engine
