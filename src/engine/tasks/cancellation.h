#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/core/subscription.h"

namespace Engine {

namespace Detail {
struct CancellationState;
}

/// Tells work that it is no longer wanted. The default token is never cancelled. A token may outlive its source.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool CanBeCancelled() const { return _state != nullptr; }
  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;

  /// Runs the callback on cancellation, or at once if that has happened. Its errors are logged.
  Subscription Register(std::function<void()> callback) const;

  bool operator==(const CancellationToken&) const = default;

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

  std::shared_ptr<Detail::CancellationState> _state;
};

/// Hands out tokens and cancels them. Copies stand for the same source; dropping a source does not cancel it.
class CancellationSource {
 public:
  CancellationSource();

  /// A source that is also cancelled with any of the tokens, for as long as it or a token of its own is held.
  static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

  CancellationToken Token() const { return CancellationToken(_state); }
  bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
  void Cancel() const;

 private:
  std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Engine
