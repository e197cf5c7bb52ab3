/*
 * Simulates particles on the CPU in two lists, of particles and of their trails, that share one
 * index while trails are enabled. Activation registers a system and restarts it; from then on
 * AdvanceAll steps it each time unless it is paused or has ended. A step first ages and moves the
 * living particles, then extends their trails, and emits last, so that a newborn is neither aged
 * nor moved in the step that creates it. Whatever adds or removes a particle must do the same to
 * its trail.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/pooled_list.h"
#include "engine/scene/active_list.h"

namespace Engine {
namespace {

PooledList<Handle<ParticleSystem>> SystemsFrom(const SceneObject& object) {
  PooledList<Handle<ParticleSystem>> systems;
  object.AppendComponentsInChildren<ParticleSystem>(systems);
  return systems;
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  using System = ParticleSystem;
  type.Base<Component>()
      .Field("duration", &System::duration)
      .Field("loop", &System::isLooping)
      .Field("simulationSpace", &System::simulationSpace)
      .Field("scalingMode", &System::scalingMode)
      .Field("maxParticles", &System::maxParticles, Within{0, MostParticles})
      .Field("rate", &System::rate)
      .Field("bursts", &System::bursts)
      .Field("shape", &System::shape)
      .Field("lifetime", &System::lifetime)
      .Field("speed", &System::speed)
      .Field("size", &System::size)
      .Field("angle", &System::angle)
      .Field("spin", &System::spin)
      .Field("colors", &System::colors)
      .Field("gravity", &System::gravity)
      .Field("drag", &System::drag)
      .Field("colorOverLife", &System::colorOverLife)
      .Field("sizeOverLife", &System::sizeOverLife)
      .Field("custom1", &System::custom1)
      .Field("custom2", &System::custom2)
      .Field("trails", &System::trails);
}

void ParticleSystem::AdvanceAll(float seconds) {
  ActiveList<ParticleSystem>::ForEach([seconds](ParticleSystem& system) {
    if (!system._isPaused && system.IsRunning(false)) system.Advance(seconds);
  });
}

bool ParticleSystem::IsRunning(bool withChildren) const {
  if (_isEmitting || !_particles.empty()) return true;
  return withChildren &&
         std::ranges::any_of(SystemsFrom(Owner()), [](const auto& system) { return system->IsRunning(false); });
}

void ParticleSystem::Play() {
  // Asked once, before the loop, because the first Restart makes the answer false. One system that
  // still runs keeps them all from restarting; they then just go on.
  const bool hasEnded = !IsRunning();
  for (const auto& system : SystemsFrom(Owner())) {
    system->_isPaused = false;
    if (hasEnded && system->IsActiveAndEnabled()) system->Restart();
  }
}

void ParticleSystem::Pause() {
  for (const auto& system : SystemsFrom(Owner())) system->_isPaused = true;
}

Matrix4 ParticleSystem::EmitterToWorld() const {
  const Transform& transform = GetTransform();
  // The other modes take position and rotation from the world but scale from this object alone.
  if (scalingMode == ScalingMode::Hierarchy) return transform.LocalToWorld();
  return Compose(transform.Position(), transform.Rotation(), transform.LocalScale());
}

void ParticleSystem::OnActivated() {
  ActiveList<ParticleSystem>::Add(*this);
  _random = RandomGenerator(RandomGenerator::Shared().Next64());
  _isPaused = false;
  Restart();
}

void ParticleSystem::OnDeactivated() {
  ActiveList<ParticleSystem>::Remove(*this);
  _isEmitting = false;
  _particles.clear();
  _trails.clear();
}

// Living particles stay. Both callers come here with none left: Play after the systems have ended,
// and activation after OnDeactivated has emptied the lists.
void ParticleSystem::Restart() {
  _time = 0;
  _owedParticles = 0;
  _isEmitting = true;
  // Room for the most that can be alive at once, so that a running system never allocates.
  const float longest = std::max(lifetime.min, lifetime.max);
  // At rate 10 and lifetime 2 this starts at 22. A burst of 5 in a loop of 1 second can overlap
  // with itself ceil(2 / 1) + 1 = 3 times and adds 15; 37 * 1.25 then reserves 46.
  float peak = rate * longest + 2;
  for (const Burst& burst : bursts)
    peak += static_cast<float>(burst.count) * (isLooping ? std::ceil(longest / duration) + 1 : 1);
  _particles.reserve(std::max(0, std::min(SaturatingCast(peak * 1.25f), maxParticles)));
  if (trails.isEnabled) _trails.reserve(_particles.capacity());
}

void ParticleSystem::Advance(float seconds) {
  // Trails may have been switched since the last step, so the lists are matched before
  // MoveParticles removes from both.
  _trails.resize(trails.isEnabled ? _particles.size() : 0);
  MoveParticles(seconds);
  if (trails.isEnabled) ExtendTrails(seconds);

  // The lower bound makes each pass use up some time even when the duration is zero, so the loop
  // ends.
  const float period = std::max(duration, 0.01f);
  // A step over the end of a loop is split there. With a duration of 1, a time of 0.9 and a step
  // of 0.3, it emits for 0.9 to 1, then for 0 to 0.2.
  while (_isEmitting && seconds > 0) {
    const bool reachesEnd = _time + seconds >= period;
    const float end = reachesEnd ? period : _time + seconds;
    EmitBetween(_time, end);
    seconds = reachesEnd ? seconds - (period - _time) : 0;
    _time = reachesEnd && isLooping ? 0 : end;
    _isEmitting = !reachesEnd || isLooping;
  }
}

void ParticleSystem::MoveParticles(float seconds) {
  // Exponential, so that the loss does not depend on the frame rate: a drag of 0.5 keeps about
  // 0.61 of the speed after a second, however it is divided.
  const float keptSpeed = std::exp(-drag * seconds);
  for (size_t i = 0; i < _particles.size();) {
    Particle& particle = _particles[i];
    particle.age += seconds;
    if (particle.age >= particle.lifetime) {
      // The last particle fills the gap, so the order is not kept. The index stays, because the
      // one moved in has not been aged yet.
      particle = _particles.back();
      _particles.pop_back();
      if (trails.isEnabled) {
        _trails[i] = _trails.back();
        _trails.pop_back();
      }
      continue;
    }
    particle.velocity.y -= gravity * seconds;
    particle.velocity *= keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    ++i;
  }
}

void ParticleSystem::ExtendTrails(float seconds) {
  _sinceTrailPoint += seconds;
  // The first point follows the particle in every step; the others shift by one at this interval,
  // and the oldest drops out. With 8 points, 0.8 seconds give one shift every 0.1.
  const bool addsPoint = _sinceTrailPoint >= trails.seconds / std::tuple_size_v<ParticleTrail>;
  if (addsPoint) _sinceTrailPoint = 0;
  for (size_t i = 0; i < _trails.size(); ++i) {
    if (addsPoint) std::shift_right(_trails[i].begin(), _trails[i].end(), 1);
    _trails[i].front() = _particles[i].position;
  }
}

void ParticleSystem::EmitBetween(float from, float to) {
  // The fraction is carried over: at rate 10, steps of 0.16 seconds emit 1 and keep 0.6, then emit
  // 2 and keep 0.2.
  _owedParticles += rate * (to - from);
  const float whole = std::floor(_owedParticles);
  _owedParticles -= whole;
  Emit(SaturatingCast(whole));
  for (const Burst& burst : bursts) {
    // Half open, so a burst on the border of two slices fires in just one of them.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

void ParticleSystem::Emit(int count) {
  // What exceeds the limit is dropped, not owed.
  for (; count > 0 && std::ssize(_particles) < maxParticles; --count) {
    const float heading = (shape.direction + shape.spread * (_random.Value() - 0.5f)) * DegreesToRadians;
    const Vector3 direction(std::cos(heading), std::sin(heading), 0);
    const Vector3 inBox{shape.box.x * (_random.Value() - 0.5f), shape.box.y * (_random.Value() - 0.5f), 0};
    Particle particle{
        .position = inBox + direction * shape.radius.Draw(_random),
        .velocity = direction * speed.Draw(_random),
        .lifetime = std::max(lifetime.Draw(_random), 1e-3f),
        .size = size.Draw(_random),
        .angle = angle.Draw(_random),
        .spin = spin.Draw(_random),
        .color = colors.empty() ? Color::White() : colors[_random.Range(0, static_cast<int>(colors.size()))]};
    // Placed in the world at birth, the particle no longer follows the emitter. The zero in the
    // fourth component keeps the translation out of the velocity.
    if (simulationSpace == SimulationSpace::World) {
      const Matrix4 toWorld = EmitterToWorld();
      particle.position = MultiplyPoint(toWorld, particle.position);
      particle.velocity = toWorld * Vector4(particle.velocity, 0);
      particle.size *= glm::length(Vector3(toWorld[0]));
    }
    _particles.push_back(particle);
    // All points start at the birthplace, so a new trail has no length.
    if (trails.isEnabled) _trails.emplace_back().fill(particle.position);
  }
}

}  // namespace Engine
