#pragma once

#include <cstdint>
#include <functional>

namespace Quarn::Core {

/// An outcome that a request carries for its receivers to fill in. The first to settle it wins.
class QnRequestResult {
 public:
  enum class Flags : int32_t { Unsettled = 0, Failure = 1, Success = 2 };

  Flags Result() const { return _result; }
  bool HasResult() const { return _result != Flags::Unsettled; }
  bool IsSuccess() const { return _result == Flags::Success; }
  bool IsFailure() const { return _result == Flags::Failure; }

  void Success() { Settle(Flags::Success); }
  void Failure() { Settle(Flags::Failure); }
  void Clear() { _result = Flags::Unsettled; }

  bool operator==(const QnRequestResult&) const = default;
  bool operator==(Flags flags) const { return _result == flags; }

 private:
  void Settle(Flags result) {
    if (!HasResult()) _result = result;
  }

  Flags _result = Flags::Unsettled;
};

}  // namespace Quarn::Core

template <>
struct std::hash<Quarn::Core::QnRequestResult> {
  size_t operator()(const Quarn::Core::QnRequestResult& result) const noexcept {
    return static_cast<size_t>(result.Result());
  }
};
