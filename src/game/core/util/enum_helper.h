#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/kesto.h"
#include "engine/core/type_builder.h"

namespace Kesto::Brackle {

/// The values and names in an enumeration's description.
template <class TEnum>
  requires std::is_enum_v<TEnum>
class EnumHelper {
 public:
  /// In ascending order.
  static const std::vector<TEnum>& Values() {
    static const auto _values = [] {
      std::vector<TEnum> values;
      for (const EnumValue& entry : TypeOf<TEnum>().EnumValues()) values.push_back(static_cast<TEnum>(entry.value));
      std::ranges::sort(values);
      return values;
    }();
    return _values;
  }

  /// Of several names for one value, the last.
  static std::optional<std::string_view> GetName(TEnum value) {
    static const auto _dict = [] {
      std::map<TEnum, std::string_view> names;
      for (const EnumValue& entry : TypeOf<TEnum>().EnumValues()) names[static_cast<TEnum>(entry.value)] = entry.name;
      return names;
    }();
    const auto found = _dict.find(value);
    return found == _dict.end() ? std::nullopt : std::optional(found->second);
  }
};

}  // namespace Kesto::Brackle
