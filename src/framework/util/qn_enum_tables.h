#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "framework/collections/qn_struct_dictionary.h"
#include "framework/types/qn_run_time_type.h"
#include "framework/util/qn_enum_helper.h"
#include "framework/util/qn_string.h"

// Tables of a described enumeration, each made at its first use. They list its members by value, read as unsigned: the
// negative ones come last.
namespace Quarn::Core {

namespace Detail {
std::vector<Engine::EnumValue> SortedEnumMembers(const Engine::Type& type);
[[noreturn]] void ThrowSharedEnumValue(const Engine::Type& type);

template <class TEnum, class Project>
auto ListEnumMembers(Project project) {
  std::vector<std::invoke_result_t<Project, const Engine::EnumValue&>> list;
  for (const auto& member : SortedEnumMembers(QnRunTimeTypeOf<TEnum>::Value().SystemType())) {
    list.push_back(project(member));
  }
  return list;
}
}  // namespace Detail

template <QnEnumHelper::Enumeration TEnum>
struct QnEnumValues {
  static std::span<const TEnum> Values() {
    static const auto values = Detail::ListEnumMembers<TEnum>(
        [](const Engine::EnumValue& member) { return QnEnumHelper::Int64ToEnum<TEnum>(member.value); });
    return values;
  }

  static int Length() { return static_cast<int>(Values().size()); }
};

template <QnEnumHelper::Enumeration TEnum>
struct QnEnumNames {
  static std::span<const QnString> Names() {
    static const auto names =
        Detail::ListEnumMembers<TEnum>([](const Engine::EnumValue& member) { return QnString(member.name); });
    return names;
  }
};

/// Both are zero for an enumeration without members.
template <QnEnumHelper::Enumeration TEnum>
struct QnEnumMinMax {
  static TEnum MinValue() { return Extremes().min; }
  static TEnum MaxValue() { return Extremes().max; }

 private:
  static std::ranges::minmax_result<TEnum> Extremes() {
    static const auto extremes = QnEnumValues<TEnum>::Length() > 0 ? std::ranges::minmax(QnEnumValues<TEnum>::Values())
                                                                   : std::ranges::minmax_result<TEnum>{};
    return extremes;
  }
};

template <QnEnumHelper::Enumeration TEnum>
struct QnEnumDictionary {
  /// From name to value. An `ArgumentError` if two names share a value.
  static const QnStructDictionary<QnString, TEnum>& Dictionary() {
    static const auto dictionary = Build();
    return dictionary;
  }

 private:
  static QnStructDictionary<QnString, TEnum> Build() {
    const auto values = QnEnumValues<TEnum>::Values();
    if (std::ranges::adjacent_find(values) != values.end()) Detail::ThrowSharedEnumValue(Engine::TypeOf<TEnum>());
    QnStructDictionary<QnString, TEnum> dictionary(values.size());
    for (size_t i = 0; i < values.size(); ++i) dictionary.emplace(QnEnumNames<TEnum>::Names()[i], values[i]);
    return dictionary;
  }
};

}  // namespace Quarn::Core
