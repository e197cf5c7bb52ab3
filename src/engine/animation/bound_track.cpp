/*
 * Connects a track to the live field or active flag it drives, and writes its value for a given
 * time. Binding finds the object, component and field, and reads blended values into floats ahead
 * of time; values that cannot be blended are read from their key whenever they are applied. The
 * track is only pointed to, so it must outlive the binding.
 */
#include "engine/animation/bound_track.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "engine/core/type_table.h"

namespace Engine {
namespace {

template <class... Blended>
int FloatCountOf(const Type& type) {
  // At most one term is nonzero, so a float gives 1 and a type outside the list gives 0, which
  // marks a field that is not blended.
  const size_t bytes = ((type == TypeOf<Blended>() ? sizeof(Blended) : 0) + ...);
  return static_cast<int>(bytes / sizeof(float));
}

}  // namespace

BoundTrack::BoundTrack(const Track& track, SceneObject& root, const std::string& place)
    : _track(&track), _object(root.Find(track.object)) {
  // Serves only to report failures at the track's place.
  const JsonReader json(track.keys.front().value, {}, place);
  if (!_object) json.Fail(fmt::format("expected an object at \"{}\"", track.object));
  const bool isActiveFlag = track.component.empty() && track.field == "active";
  if (!isActiveFlag) BindField(json);

  for (const Keyframe& key : track.keys) {
    const JsonReader value(key.value, {.isStrict = true}, place);
    // Checks every key now, because `Apply` and `ShownObject` dereference the flag without a test.
    if (isActiveFlag) value.Bool();
    if (_floatCount == 0) continue;
    // A key that gives only some components keeps the others as the field has them now.
    Vector4 present;
    std::memcpy(&present.x, _address, _floatCount * sizeof(float));
    // The field itself is the scratch space: the key is read into it, copied out, and the present
    // value put back, so binding leaves the component unchanged.
    _field->read(_address, value);
    std::memcpy(&_values.emplace_back().x, _address, _floatCount * sizeof(float));
    std::memcpy(_address, &present.x, _floatCount * sizeof(float));
  }
}

void BoundTrack::BindField(const JsonReader& place) {
  const Type* wanted =
      _track->component.empty() ? &TypeOf<Transform>() : TypeTables::Find(_track->component, TypeOf<Component>());
  for (const auto& component : _object->Components()) {
    // The first component that fits wins, derived classes included.
    if (!_component && wanted && wanted->IsAssignableFrom(component->GetType())) _component = component;
  }
  if (!_component) place.Fail(fmt::format("expected a {} on {}", _track->component, _object->Path()));
  _type = &_component->GetType();
  _field = _type->FindField(_track->field);
  if (!_field) place.Fail(fmt::format("expected a field of {}, not \"{}\"", _type->Name(), _track->field));
  _address = _type->AddressOf(*_field, MostDerived(*_component));
  _floatCount = FloatCountOf<float, Vector2, Vector3, Vector4, Color>(_field->type());
}

void BoundTrack::Apply(float time) const {
  const auto& keys = _track->keys;
  // `next` is the first key after `time`. With keys at 0, 1 and 3, time 2 gives next 2, last 1 and
  // progress (2 - 1) / (3 - 1) = 0.5. Time -1 holds the first key, and time 3 or later the last.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin();
  const size_t last = next == 0 ? 0 : next - 1;
  if (!_field) {
    if (_object) _object->SetActive(*keys[last].value.If<bool>());
    return;
  }
  if (!_component) return;

  if (_floatCount == 0) {
    _field->read(_address, JsonReader(keys[last].value, {.isStrict = true}));
  } else {
    Vector4 value = _values[last];
    if (next != last && next < keys.size()) {
      // The divisor cannot be zero, even for keys of equal time: the last key is not after `time`,
      // and the next one is.
      const float progress = (time - keys[last].time) / (keys[next].time - keys[last].time);
      value += (_values[next] - value) * Engine::Apply(keys[next].ease, progress);
    }
    // An unchanged value also skips the component's `AfterLoad` step.
    if (std::memcmp(_address, &value.x, _floatCount * sizeof(float)) == 0) return;
    std::memcpy(_address, &value.x, _floatCount * sizeof(float));
  }
  _type->AfterLoad(MostDerived(*_component));
}

Handle<SceneObject> BoundTrack::ShownObject() const {
  if (_field) return nullptr;
  const bool isShown = std::ranges::any_of(_track->keys, [](const Keyframe& key) { return *key.value.If<bool>(); });
  return isShown ? _object : nullptr;
}

}  // namespace Engine
