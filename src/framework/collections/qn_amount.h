#pragma once

#include "framework/collections/qn_tuple.h"

namespace Quarn::Core {

/// The base of a typed quantity of one value or two, which compares by value: `class Gold : public QnAmount<Gold,
/// int>`.
template <class TConcrete, class... TValues>
class QnAmount;

template <class TConcrete, class TValue>
class QnAmount<TConcrete, TValue> {
 public:
  virtual ~QnAmount() = default;

  TValue Value{};

  /// May be overridden; the operators always compare the values.
  virtual bool Equals(const TConcrete& other) const { return this == &other || *this == other; }
  int32_t GetHashCode() const { return CombineHashes(Value); }
  bool operator==(const QnAmount& other) const { return Value == other.Value; }

 protected:
  QnAmount() = default;
};

template <class TConcrete, class TValue1, class TValue2>
class QnAmount<TConcrete, TValue1, TValue2> {
 public:
  virtual ~QnAmount() = default;

  TValue1 Value1{};
  TValue2 Value2{};

  /// May be overridden; the operators always compare the values.
  virtual bool Equals(const TConcrete& other) const { return this == &other || *this == other; }
  int32_t GetHashCode() const { return CombineHashes(Value1, Value2); }
  bool operator==(const QnAmount& other) const { return Value1 == other.Value1 && Value2 == other.Value2; }

 protected:
  QnAmount() = default;
};

namespace Detail {
template <class TConcrete, class... TValues>
void AsAmount(const QnAmount<TConcrete, TValues...>&);
}

}  // namespace Quarn::Core

template <class TConcrete>
  requires requires(const TConcrete& amount) { Quarn::Core::Detail::AsAmount(amount); }
struct std::hash<TConcrete> {
  size_t operator()(const TConcrete& amount) const { return static_cast<uint32_t>(amount.GetHashCode()); }
};
