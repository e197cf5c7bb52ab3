/*
 * Converts a typed parameter for the cloud SDK, and builds the text of numbers on that same
 * conversion.
 */
#include "app/analytics/ks_analytics_param.h"

#include <fmt/core.h>

namespace Kesto::Core {

using enum KsAnalyticsParamType;

std::optional<Sdk::EventParameter> KsAnalyticsParam::ToCloudParam() const {
  switch (ParamType()) {
    case String:
      return Sdk::EventParameter{_name, StringValue()};
    case Int:
      // Widened so that Int and Long both reach the SDK as 64-bit integers.
      return Sdk::EventParameter{_name, int64_t{IntValue()}};
    case Long:
      return Sdk::EventParameter{_name, LongValue()};
    case Double:
      return Sdk::EventParameter{_name, DoubleValue()};
    default:
      return std::nullopt;
  }
}

std::string KsAnalyticsParam::GetValueAsString() const {
  // Handled first because text alone gets quotes: abc becomes "abc", while the number 42 stays 42.
  if (ParamType() == String) return fmt::format("\"{}\"", StringValue());
  const auto parameter = ToCloudParam();
  return parameter ? std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter->value) : "";
}

}  // namespace Kesto::Core
