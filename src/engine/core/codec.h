#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json_reader.h"
#include "engine/core/math.h"
#include "engine/core/type_of.h"

namespace Engine {

class Object;

/// While objects are being copied: which copy stands for which original.
class ObjectMap {
 public:
  void Add(const Object& original, Object& copy) { _pairs.emplace_back(&original, &copy); }

  /// The copy, or null for an object that is not being copied.
  Object* Find(const Object* original) const;

 private:
  std::vector<std::pair<const Object*, Object*>> _pairs;
};

/// Overwrites the fields that `json` names. `object` is the address of a `type`.
void ReadFields(const Type& type, void* object, const JsonReader& json);
Json::Members WriteFields(const Type& type, const void* object);
void CopyFields(const Type& type, void* to, const void* from, const ObjectMap& copies = {});

/// The class that an object's "$type" member names, or `base` itself without one.
const Type& ReadTypeName(const Type& base, const JsonReader& json);

/// How a `T` is read from JSON and written to it. A specialisation may add `Copy`, where assignment would not do.
/// This general form is for records: an object with a member for each described field.
template <class T>
struct Codec {
  static_assert(requires(TypeBuilder<T>& type) { T::Describe(type); }, "A stored type needs a Describe or a Codec");

  static void Read(T& value, const JsonReader& json) { ReadFields(TypeOf<T>(), &value, json); }
  static Json Write(const T& value) { return WriteFields(TypeOf<T>(), &value); }
  static void Copy(T& to, const T& from, const ObjectMap& copies) { CopyFields(TypeOf<T>(), &to, &from, copies); }
};

template <class T>
void CopyValue(T& to, const T& from, const ObjectMap& copies) {
  if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
    Codec<T>::Copy(to, from, copies);
  } else {
    to = from;
  }
}

/// Vectors, colours and rectangles are written as objects ({"x": 1, "y": 2}). They may also be read from an array,
/// which can stop short; a vector from one number for all its components; a colour from "#rrggbb" or "#rrggbbaa".
template <class T>
concept PlainValue = std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> ||
                     std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
                     std::same_as<T, Quaternion> || std::same_as<T, Color> || std::same_as<T, Rect>;

template <class T>
concept IntegerValue = std::integral<T> && !std::same_as<T, bool>;

template <PlainValue T>
struct Codec<T> {
  static void Read(T& value, const JsonReader& json);
  static Json Write(const T& value);
};

template <IntegerValue T>
struct Codec<T> {
  static void Read(T& value, const JsonReader& json) {
    if constexpr (std::same_as<T, uint64_t>) {
      const auto* large = json.Value().If<uint64_t>();
      value = large ? *large : static_cast<T>(json.Integer(0, std::numeric_limits<int64_t>::max()));
    } else {
      value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
  }
  static Json Write(T value) { return static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value); }
};

/// Any value, kept as it is for whoever knows its meaning.
template <>
struct Codec<Json> {
  static void Read(Json& value, const JsonReader& json) { value = json.Value(); }
  static Json Write(const Json& value) { return value; }
};

int64_t ReadEnumName(const Type& type, const JsonReader& json);

/// Written as its integer; read from any integer or from a described name.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  using Integer = std::underlying_type_t<T>;

  static void Read(T& value, const JsonReader& json) {
    Integer integer{};
    if (json.IsString()) {
      integer = static_cast<Integer>(ReadEnumName(TypeOf<T>(), json));
    } else {
      Codec<Integer>::Read(integer, json);
    }
    value = static_cast<T>(integer);
  }
  static Json Write(T value) { return Codec<Integer>::Write(static_cast<Integer>(value)); }
};

/// Reading replaces the whole list.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& value, const JsonReader& json) {
    value.clear();
    for (const JsonReader& source : json.Elements()) {
      T element{};
      Codec<T>::Read(element, source);
      value.push_back(std::move(element));
    }
  }
  static Json Write(const std::vector<T>& value) {
    Json::Array array;
    for (const T& element : value) array.push_back(Codec<T>::Write(element));
    return array;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const ObjectMap& copies) {
    to = from;
    if constexpr (requires(T& element) { Codec<T>::Copy(element, element, copies); }) {
      for (size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], copies);
    }
  }
};

/// An object whose members' names are data. Reading overwrites the entries that it names and keeps the others.
template <class T>
struct Codec<std::map<std::string, T, std::less<>>> {
  using Map = std::map<std::string, T, std::less<>>;

  static void Read(Map& value, const JsonReader& json) {
    for (const auto& [name, source] : json.Members()) Codec<T>::Read(value[std::string(name)], source);
  }
  static Json Write(const Map& value) {
    Json::Members members;
    for (const auto& [name, entry] : value) members.emplace_back(name, Codec<T>::Write(entry));
    return members;
  }
  static void Copy(Map& to, const Map& from, const ObjectMap& copies) {
    to.clear();
    for (const auto& [name, entry] : from) CopyValue(to[name], entry, copies);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const JsonReader& json) {
    if (json.IsNull()) return value.reset();
    Codec<T>::Read(value ? *value : value.emplace(T{}), json);
  }
  static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const ObjectMap& copies) {
    to = from;
    if (from) CopyValue(*to, *from, copies);
  }
};

/// While one lives, the records that its thread reads and writes through shared pointers are its affair, so that it can
/// keep what they share. Without one they form a tree.
class RecordGraph {
 public:
  RecordGraph(const RecordGraph&) = delete;
  RecordGraph& operator=(const RecordGraph&) = delete;

  static RecordGraph* Current();

  virtual Json Write(const Type& type, const void* record) = 0;
  /// The result points to the record as a `base`.
  virtual std::shared_ptr<void> Read(const Type& base, const JsonReader& json) = 0;

 protected:
  RecordGraph();
  ~RecordGraph();

 private:
  RecordGraph* _outer;
};

/// An owned record. If `T` is polymorphic, "$type" names its class, which must be in a type table.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const JsonReader& json) {
    if (json.IsNull()) return value.reset();
    if (RecordGraph* graph = RecordGraph::Current()) {
      value = std::static_pointer_cast<T>(graph->Read(TypeOf<T>(), json));
      return;
    }
    if (!value || json.Find("$type")) value = ConstructAs<T>(ReadTypeName(TypeOf<T>(), json));
    ReadFields(DynamicTypeOf(*value), MostDerived(*value), json);
  }
  static Json Write(const std::shared_ptr<T>& value) {
    if (!value) return {};
    const Type& type = DynamicTypeOf(*value);
    if (RecordGraph* graph = RecordGraph::Current()) return graph->Write(type, MostDerived(*value));
    Json::Members members = WriteFields(type, MostDerived(*value));
    if (type != TypeOf<T>()) members.insert(members.begin(), {"$type", type.Name()});
    return members;
  }
  static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const ObjectMap& copies) {
    if (!from) return to.reset();
    const Type& type = DynamicTypeOf(*from);
    to = ConstructAs<T>(type);
    CopyFields(type, MostDerived(*to), MostDerived(*from), copies);
  }
};

}  // namespace Engine
