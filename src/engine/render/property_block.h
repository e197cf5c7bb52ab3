#pragma once

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

/// Values for a shader by name. Integers are kept as floats and colours as vectors.
class PropertyBlock {
 public:
  using Value = std::variant<float, Vector4, Handle<Texture>>;

  void SetFloat(PropertyId id, float value) { Set(id, value); }
  void SetInt(PropertyId id, int value) { Set(id, static_cast<float>(value)); }
  void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
  void SetColor(PropertyId id, Color value) { Set(id, Vector4(value.r, value.g, value.b, value.a)); }
  void SetTexture(PropertyId id, Handle<Texture> value) { Set(id, std::move(value)); }

  /// Null if it is not set, or is not a `T`.
  template <class T>
  const T* Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? nullptr : std::get_if<T>(&found->value);
  }

  bool IsEmpty() const { return _entries.empty(); }
  void Clear() { _entries.clear(); }
  /// The same values, set in the same order.
  bool operator==(const PropertyBlock&) const = default;

 private:
  struct Entry {
    PropertyId id;
    Value value;

    bool operator==(const Entry&) const = default;
  };

  void Set(PropertyId id, Value value) {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    if (found == _entries.end()) return _entries.push_back({id, std::move(value)});
    found->value = std::move(value);
  }

  std::vector<Entry> _entries;
};

}  // namespace Engine
