#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Engine {

class SceneObject;

/// What a whole document is read for, shared by every place in it.
struct ReadContext {
  /// Assets are strict: a member that names no field is an error. Other documents may carry such members.
  bool isStrict = false;
  /// The object that a path to another object starts from, and the root of its file. Null outside scenes and templates.
  SceneObject* holder = nullptr;
  SceneObject* root = nullptr;
};

/// A place in a JSON document, which must outlive it. Whatever is not as expected throws a `JsonError` that names the
/// place, as in "/levels/2/speed: expected a number".
class JsonReader {
 public:
  struct Member;

  explicit JsonReader(const Json& value, ReadContext context = {}, std::string place = "")
      : _value(&value), _context(context), _place(std::move(place)) {}

  const Json& Value() const { return *_value; }
  const ReadContext& Context() const { return _context; }
  JsonReader WithContext(ReadContext context) const { return JsonReader(*_value, context, _place); }

  bool IsNull() const { return _value->IsNull(); }
  bool IsNumber() const { return _value->If<double>() || _value->If<int64_t>() || _value->If<uint64_t>(); }
  bool IsString() const { return _value->If<std::string>() != nullptr; }
  bool IsArray() const { return _value->If<Json::Array>() != nullptr; }
  bool IsObject() const { return _value->If<Json::Members>() != nullptr; }

  bool Bool() const;
  int64_t Integer(int64_t min, int64_t max) const;
  double Number() const;
  float Float() const;
  const std::string& String() const;
  std::vector<JsonReader> Elements() const;
  std::vector<Member> Members() const;
  std::optional<JsonReader> Find(std::string_view name) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  /// At the place of a member, which may be missing.
  [[noreturn]] void FailAt(std::string_view member, std::string_view problem) const;

 private:
  JsonReader Inner(const Json& value, std::string_view step) const;

  template <class T>
  const T& Expect(std::string_view expected) const;

  const Json* _value;
  ReadContext _context;
  std::string _place;
};

struct JsonReader::Member {
  std::string_view name;
  JsonReader value;
};

}  // namespace Engine
