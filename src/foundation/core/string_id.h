#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/codec.h"

namespace Wexlor {

namespace Detail {

/// Ignoring case folds the ASCII letters only.
int32_t HashText(std::string_view text, bool ignoresCase);
bool AreEqualTexts(std::string_view left, std::string_view right, bool ignoresCase);

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

/// A null pointer is the empty text.
template <Text T>
std::string_view ViewOf(const T& text) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::is_pointer_v<T>) {
    return text ? std::string_view(text) : std::string_view();
  } else {
    return text;
  }
}

/// A text with its hash, worked out once. `==` between ids looks at the hashes first; all else compares the texts.
template <bool IgnoresCase>
class HashedText {
 public:
  HashedText() : HashedText("") {}
  template <Text T>
  HashedText(const T& value) : _value(ViewOf(value)), _hashCode(HashText(_value, IgnoresCase)) {}
  /// Trusts that the hash belongs to the text.
  HashedText(std::string value, int32_t hashCode) : _value(std::move(value)), _hashCode(hashCode) {}

  const std::string& Value() const { return _value; }
  const std::string& ToString() const { return _value; }
  explicit operator std::string() const { return _value; }
  int32_t HashCode() const { return _hashCode; }
  int32_t GetHashCode() const { return _hashCode; }
  bool IsValid() const { return !_value.empty(); }

  bool Equals(const HashedText& other) const { return *this == other._value; }

  friend bool operator==(const HashedText& left, const HashedText& right) {
    return left._hashCode == right._hashCode && left.Equals(right);
  }
  template <Text T>
  friend bool operator==(const HashedText& id, const T& text) {
    return AreEqualTexts(id._value, ViewOf(text), IgnoresCase);
  }

 protected:
  std::string _value;
  int32_t _hashCode;
};

}  // namespace Detail

/// A text key for which "Idle" and "IDLE" are the same.
class CaseIgnoredStringId : public Detail::HashedText<true> {
 public:
  using HashedText::HashedText;

  static const CaseIgnoredStringId Invalid;
};

/// A text key. The default one is that of the empty text, and is not valid.
class StringId : public Detail::HashedText<false> {
 public:
  using HashedText::HashedText;

  static const StringId Invalid;

  CaseIgnoredStringId ToCaseIgnored() const { return _value; }
};

inline const CaseIgnoredStringId CaseIgnoredStringId::Invalid;
inline const StringId StringId::Invalid;

/// A `StringId` for stored fields. It is read from a text or from its own two fields, and never trusts a stored hash.
class SerializedStringId : public Detail::HashedText<false> {
 public:
  using HashedText::HashedText;

  static void Describe(Engine::TypeBuilder<SerializedStringId>& type);

  SerializedStringId() : HashedText({}, 0) {}
  SerializedStringId(const StringId& id) : HashedText(id) {}
  operator StringId() const { return {_value, _hashCode}; }
};

}  // namespace Wexlor

template <>
struct Engine::Codec<Wexlor::SerializedStringId> {
  static void Read(Wexlor::SerializedStringId& value, const JsonReader& json);
  static Json Write(const Wexlor::SerializedStringId& value);
};

template <bool IgnoresCase>
struct std::hash<Wexlor::Detail::HashedText<IgnoresCase>> {
  size_t operator()(const Wexlor::Detail::HashedText<IgnoresCase>& id) const noexcept {
    return static_cast<uint32_t>(id.HashCode());
  }
};
template <>
struct std::hash<Wexlor::StringId> : std::hash<Wexlor::Detail::HashedText<false>> {};
template <>
struct std::hash<Wexlor::SerializedStringId> : std::hash<Wexlor::Detail::HashedText<false>> {};
template <>
struct std::hash<Wexlor::CaseIgnoredStringId> : std::hash<Wexlor::Detail::HashedText<true>> {};
