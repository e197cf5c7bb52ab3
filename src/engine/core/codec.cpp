/*
 * Turns described objects into JSON and back, and copies them, one field at a time. ReadFields,
 * WriteFields and CopyFields walk a type's fields and call the functions stored with each. The
 * codecs for plain values rest on the ReadPlain overloads and on ChannelsOf, which views a value
 * as named floats. ReadTypeName picks the class to construct before its fields are read, and a
 * thread-local pointer tells the shared-pointer codec which RecordGraph is in charge.
 */
#include "engine/core/codec.h"

#include <array>
#include <span>

#include <fmt/format.h>

#include "engine/core/type_table.h"

namespace Engine {
namespace {

/// One named float of a vector, colour or rectangle.
struct Channel {
  const char* name;
  // Points into the value given to ChannelsOf, so a channel must not outlive that value.
  float* value;
};

std::vector<Channel> ChannelsOf(Vector2& v) { return {{"x", &v.x}, {"y", &v.y}}; }
std::vector<Channel> ChannelsOf(Vector3& v) { return {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}; }
std::vector<Channel> ChannelsOf(Vector4& v) { return {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}; }
std::vector<Channel> ChannelsOf(Quaternion& q) { return {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}; }
std::vector<Channel> ChannelsOf(Color& c) { return {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}; }
std::vector<Channel> ChannelsOf(Rect& r) {
  return {{"x", &r.position.x}, {"y", &r.position.y}, {"width", &r.size.x}, {"height", &r.size.y}};
}

// Writes only the components that the JSON gives. Reading [1, 2] into a Vector3 of (5, 6, 7)
// leaves (1, 2, 7).
void ReadChannels(std::span<const Channel> channels, const JsonReader& json) {
  if (json.IsArray()) {
    const auto elements = json.Elements();
    if (elements.size() > channels.size()) json.Fail(fmt::format("expected at most {} numbers", channels.size()));
    for (size_t i = 0; i < elements.size(); ++i) *channels[i].value = elements[i].Float();
    return;
  }
  if (!json.IsObject()) json.Fail("expected an array or an object of numbers");
  for (const auto& [name, value] : json.Members()) {
    const auto channel = std::ranges::find(channels, name, &Channel::name);
    if (channel != channels.end()) {
      *channel->value = value.Float();
    } else if (json.Context().isStrict) {
      value.Fail("unknown component");
    }
  }
}

void ReadPlain(bool& value, const JsonReader& json) { value = json.Bool(); }
void ReadPlain(float& value, const JsonReader& json) { value = json.Float(); }
void ReadPlain(double& value, const JsonReader& json) { value = json.Number(); }
void ReadPlain(std::string& value, const JsonReader& json) { value = json.String(); }
void ReadPlain(Quaternion& value, const JsonReader& json) { ReadChannels(ChannelsOf(value), json); }
void ReadPlain(Rect& value, const JsonReader& json) { ReadChannels(ChannelsOf(value), json); }

template <glm::length_t Length>
void ReadPlain(glm::vec<Length, float>& value, const JsonReader& json) {
  if (!json.IsNumber()) return ReadChannels(ChannelsOf(value), json);
  // One number fills each component: 2 becomes (2, 2, 2) in a Vector3.
  value = glm::vec<Length, float>(json.Float());
}

void ReadPlain(Color& value, const JsonReader& json) {
  if (!json.IsString()) return ReadChannels(ChannelsOf(value), json);
  const auto color = Color::FromHex(json.String());
  if (!color) json.Fail("expected a colour as #rrggbb or #rrggbbaa");
  value = *color;
}

thread_local RecordGraph* currentGraph = nullptr;

}  // namespace

// Graphs nest like a stack: each remembers the one it displaced and puts it back when destroyed.
// They must therefore end in reverse order, on the thread that made them.
RecordGraph::RecordGraph() : _outer(std::exchange(currentGraph, this)) {}
RecordGraph::~RecordGraph() { currentGraph = _outer; }
RecordGraph* RecordGraph::Current() { return currentGraph; }

template <PlainValue T>
void Codec<T>::Read(T& value, const JsonReader& json) {
  ReadPlain(value, json);
}

template <PlainValue T>
Json Codec<T>::Write(const T& value) {
  // Types that Json can hold directly are returned as they are. The others become an object, by
  // way of a copy because ChannelsOf needs mutable floats.
  if constexpr (std::is_constructible_v<Json, T>) {
    return value;
  } else {
    T copy = value;
    Json::Members members;
    for (const Channel& channel : ChannelsOf(copy)) members.emplace_back(channel.name, *channel.value);
    return members;
  }
}

// The member bodies are visible only here, so a further PlainValue type needs its own line in this
// list, besides a ReadPlain overload, or it will not link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Vector4>;
template struct Codec<Quaternion>;
template struct Codec<Color>;
template struct Codec<Rect>;

Object* ObjectMap::Find(const Object* original) const {
  const auto found = std::ranges::find(_pairs, original, [](const auto& pair) { return pair.first; });
  return found == _pairs.end() ? nullptr : found->second;
}

// Members are applied in the order of the JSON, and a failure throws at once, leaving the earlier
// ones applied and AfterLoad not called.
void ReadFields(const Type& type, void* object, const JsonReader& json) {
  for (const auto& [name, value] : json.Members()) {
    if (const Field* field = type.FindField(name)) {
      field->read(type.AddressOf(*field, object), value);
      const auto* within = field->annotations.Find<Within>();
      if (within && !(value.Number() >= within->min && value.Number() <= within->max)) {
        value.Fail(fmt::format("expected a number from {} to {}", within->min, within->max));
      }
    } else if (json.Context().isStrict && name != "$type") {
      std::vector<std::string_view> names;
      for (const Field* known : type.Fields()) names.push_back(known->name);
      value.Fail(fmt::format("expected a field of {} ({})", type.Name(), fmt::join(names, ", ")));
    }
  }
  // Checked once all members are read, because this looks at the object and not at the JSON: a
  // field that the JSON omits passes if it already holds a value, and `unless` can depend on other
  // fields.
  for (const Field* field : type.Fields()) {
    const auto* needed = field->annotations.Find<Needed>();
    if (needed && needed->isEmpty(type.AddressOf(*field, object)) && !(needed->unless && needed->unless(object))) {
      json.FailAt(field->name, fmt::format("expected {}", needed->expected));
    }
  }
  type.AfterLoad(object);
}

Json::Members WriteFields(const Type& type, const void* object) {
  void* source = const_cast<void*>(object);
  // Must come before the loop, so that whatever the hook stores in the fields is written out. It
  // takes a mutable object, hence the cast.
  type.BeforeSave(source);
  Json::Members members;
  for (const Field* field : type.Fields()) {
    members.emplace_back(field->name, field->write(type.AddressOf(*field, source)));
  }
  return members;
}

// Runs the same hooks as a save followed by a load, but hands values over directly. The map lets a
// field's copy function find the copy that stands for an original.
void CopyFields(const Type& type, void* to, const void* from, const ObjectMap& copies) {
  void* source = const_cast<void*>(from);
  type.BeforeSave(source);
  for (const Field* field : type.Fields())
    field->copy(type.AddressOf(*field, to), type.AddressOf(*field, source), copies);
  type.AfterLoad(to);
}

const Type& ReadTypeName(const Type& base, const JsonReader& json) {
  const auto name = json.Find("$type");
  // The base's own name skips the lookup, so the base need not be in a type table.
  const Type* type = name && name->String() != base.Name() ? TypeTables::Find(name->String(), base) : &base;
  if (!type || !type->CanConstruct()) {
    // The error points at "$type" if there is one, otherwise at the whole object, as when an
    // abstract base is given no "$type".
    name.value_or(json).Fail(fmt::format("expected \"$type\" to name a kind of {}", base.Name()));
  }
  return *type;
}

int64_t ReadEnumName(const Type& type, const JsonReader& json) {
  // Collected along the way only for the error message, which lists every name once none has
  // matched.
  std::vector<std::string_view> names;
  for (const EnumValue& known : type.EnumValues()) {
    if (known.name == json.String()) return known.value;
    names.push_back(known.name);
  }
  json.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
}

}  // namespace Engine
