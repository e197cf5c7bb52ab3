#pragma once

#include <functional>
#include <utility>

namespace Engine {

/// Keeps a handler subscribed until it is reset or destroyed. It may outlive what it subscribes to.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
  Subscription& operator=(Subscription other) noexcept {
    std::swap(_unsubscribe, other._unsubscribe);
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (_unsubscribe) std::exchange(_unsubscribe, nullptr)();
  }

  /// Leaves the handler subscribed, and returns the action that removes it.
  std::function<void()> Release() { return std::exchange(_unsubscribe, nullptr); }

 private:
  std::function<void()> _unsubscribe;
};

}  // namespace Engine
