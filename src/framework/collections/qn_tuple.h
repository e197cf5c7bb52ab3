#pragma once

#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>

namespace Quarn::Core {

/// Folds the values' hashes, each time multiplying by 33 and then taking the exclusive or, in 32 bits.
template <class... Values>
int32_t CombineHashes(const Values&... values) {
  uint32_t hash = 0;
  ((hash = (hash * 33) ^ static_cast<uint32_t>(std::hash<Values>()(values))), ...);
  return static_cast<int32_t>(hash);
}

/// An immutable pair or triple whose hash is worked out once, for use as a key.
template <class... Elements>
class QnTuple {
  static_assert(sizeof...(Elements) == 2 || sizeof...(Elements) == 3);

 public:
  explicit QnTuple(Elements... elements)
      : _elements(std::move(elements)...), _hashCode(std::apply(CombineHashes<Elements...>, _elements)) {}

  const auto& P1() const { return std::get<0>(_elements); }
  const auto& P2() const { return std::get<1>(_elements); }
  const auto& P3() const { return std::get<2>(_elements); }
  int32_t HashCode() const { return _hashCode; }

  bool Equals(const QnTuple& other) const { return _elements == other._elements; }
  bool operator==(const QnTuple& other) const { return Equals(other); }

 private:
  std::tuple<Elements...> _elements;
  int32_t _hashCode;
};

/// `QnTuple<>::Create(1, 'a')` takes the types from its arguments.
template <>
class QnTuple<> {
 public:
  template <class... Elements>
  static QnTuple<Elements...> Create(Elements... elements) {
    return QnTuple<Elements...>(std::move(elements)...);
  }
};

}  // namespace Quarn::Core

template <class... Elements>
struct std::hash<Quarn::Core::QnTuple<Elements...>> {
  size_t operator()(const Quarn::Core::QnTuple<Elements...>& tuple) const noexcept {
    return static_cast<uint32_t>(tuple.HashCode());
  }
};
