#include "framework/util/qn_string.h"

namespace Quarn::Core {

QnString::QnString(std::optional<std::string> text)
    : _value(std::move(text)), mHashCode(_value ? static_cast<int32_t>(std::hash<std::string>()(*_value)) : 0) {}

int QnString::CompareTo(const QnString& other) const {
  const auto order = *this <=> other;
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace Quarn::Core
