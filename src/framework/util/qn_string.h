#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quarn::Core {

/// A text to use as a key, whose hash is worked out once. The default one has no text at all, which is not the same as
/// the empty text.
class QnString {
 public:
  static const QnString Empty;
  static const QnString Null;

  QnString() = default;
  explicit QnString(std::optional<std::string> text);
  explicit QnString(std::string text) : QnString(std::optional(std::move(text))) {}
  explicit QnString(std::string_view text) : QnString(std::string(text)) {}
  explicit QnString(const char* text) : QnString(text ? std::optional<std::string>(text) : std::nullopt) {}

  const std::optional<std::string>& Value() const { return _value; }
  bool IsNull() const { return !_value; }
  bool IsEmpty() const { return _value && _value->empty(); }
  bool IsNullOrEmpty() const { return Length() == 0; }
  /// In bytes.
  int Length() const { return _value ? static_cast<int>(_value->size()) : 0; }
  int32_t GetHashCode() const { return mHashCode; }

  /// Byte by byte: negative, zero or positive. No text comes first.
  int CompareTo(const QnString& other) const;
  bool Equals(const QnString& other) const { return mHashCode == other.mHashCode && _value == other._value; }
  bool operator==(const QnString& other) const { return Equals(other); }
  std::strong_ordering operator<=>(const QnString& other) const { return _value <=> other._value; }

  // No text reads as the empty one.
  operator std::string_view() const { return _value ? std::string_view(*_value) : std::string_view(); }
  std::string ToString() const { return _value.value_or(""); }

 private:
  std::optional<std::string> _value;
  int32_t mHashCode = 0;
};

inline const QnString QnString::Empty{""};
inline const QnString QnString::Null{};

namespace QnStringHelper {
inline QnString ToQnString(std::string_view text) { return QnString(text); }
}  // namespace QnStringHelper

}  // namespace Quarn::Core

template <>
struct std::hash<Quarn::Core::QnString> {
  size_t operator()(const Quarn::Core::QnString& text) const noexcept {
    return static_cast<uint32_t>(text.GetHashCode());
  }
};
