#pragma once

#include <list>
#include <memory>

namespace Engine {

class Wait;

/// A world that work belongs to: the process, a scene, or something shorter such as a stage. When it ends, every wait
/// that belongs to it ends as cancelled, at once, and so does any begun later. Copies stand for the same lifetime.
class Lifetime {
 public:
  class Scope;

  /// Ends when the program closes.
  static Lifetime Process();

  /// That of the coroutine or component callback which is running; otherwise the process's.
  static Lifetime Current();

  /// A lifetime that ends with this one, if it is not ended earlier.
  Lifetime CreateChild() const;

  /// Call this before freeing what the work refers to.
  void End() const;
  bool HasEnded() const;

  /// Over all lifetimes.
  static int PendingWaitCount();

 private:
  friend class Wait;
  struct State;
  struct Root;

  explicit Lifetime(std::shared_ptr<State> state) : _state(std::move(state)) {}

  std::shared_ptr<State> _state;
};

/// Makes a lifetime the current one. Never hold one across a `co_await`.
class Lifetime::Scope {
 public:
  explicit Scope(Lifetime lifetime);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

 private:
  friend class Lifetime;
  static inline thread_local const Scope* s_innermost = nullptr;

  Lifetime _lifetime;
  const Scope* _outer;
};

/// Suspended work. Its lifetime owns it from `Begin` to `Finish`.
class Wait {
 public:
  virtual ~Wait() = default;

  /// Abandons the wait at once if the lifetime has ended.
  static void Begin(std::shared_ptr<Wait> wait, const Lifetime& lifetime);

  bool IsPending() const { return _lifetime != nullptr; }

 protected:
  /// Returns the lifetime's share of the wait, for the caller to hold while it goes on; null if it was not pending.
  [[nodiscard]] std::shared_ptr<Wait> Finish();

 private:
  friend class Lifetime;

  /// The lifetime has ended, and the wait is already finished: its work must end as cancelled.
  virtual void Abandon() = 0;

  std::shared_ptr<Lifetime::State> _lifetime;
  std::list<std::shared_ptr<Wait>>::iterator _place;
};

}  // namespace Engine
