#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value. An object keeps its members in order.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(int64_t value);
  Json(uint64_t value);
  Json(int value) : Json(int64_t{value}) {}
  Json(double value);
  /// Takes the shortest decimal that reads back as the same float: 0.1f is written 0.1.
  Json(float value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(Array value);
  Json(Members value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Throws a `JsonError` that names the line and column. A name that comes twice in an object keeps its first place
  /// and takes its last value.
  static Json Parse(std::string_view text);

  /// On one line without spaces, or indented by two. Bytes that are not UTF-8 become the replacement character.
  std::string ToString(bool indented = false) const;

  /// The value if it is a `T`, else null. `T` is bool, int64_t, uint64_t (only above the range of int64_t), double,
  /// std::string, Array or Members.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&_value);
  }

  bool IsNull() const { return _value.index() == 0; }

  /// An object's member, or null.
  const Json* Find(std::string_view name) const;

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Members> _value;
};

}  // namespace Engine
