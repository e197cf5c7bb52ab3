#pragma once

#include <optional>
#include <string>
#include <variant>

#include "sdk/cloud_service.h"

namespace Kesto::Core {

enum class KsAnalyticsParamType { None = 0, String = 1, Int = 2, Long = 3, Double = 4 };

/// One named, typed parameter of an analytics event. The values of the other types read as empty or zero.
class KsAnalyticsParam {
 public:
  KsAnalyticsParam() = default;
  KsAnalyticsParam(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
  KsAnalyticsParam(std::string name, int32_t value) : _name(std::move(name)), _value(value) {}
  KsAnalyticsParam(std::string name, int64_t value) : _name(std::move(name)), _value(value) {}
  KsAnalyticsParam(std::string name, double value) : _name(std::move(name)), _value(value) {}

  const std::string& Name() const { return _name; }
  KsAnalyticsParamType ParamType() const { return static_cast<KsAnalyticsParamType>(_value.index()); }
  std::string StringValue() const { return ValueAs<std::string>(); }
  int32_t IntValue() const { return ValueAs<int32_t>(); }
  int64_t LongValue() const { return ValueAs<int64_t>(); }
  double DoubleValue() const { return ValueAs<double>(); }

  /// Empty for a parameter of no type.
  std::optional<Sdk::EventParameter> ToCloudParam() const;
  /// Text is put in double quotes.
  std::string GetValueAsString() const;
  std::string ToString() const { return GetValueAsString(); }

 private:
  template <class T>
  T ValueAs() const {
    return std::holds_alternative<T>(_value) ? std::get<T>(_value) : T{};
  }

  std::string _name;
  /// In the order of `KsAnalyticsParamType`.
  std::variant<std::monostate, std::string, int32_t, int64_t, double> _value;
};

}  // namespace Kesto::Core
