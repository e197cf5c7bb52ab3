#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Quarn::Core {

/// An immutable list of handlers that is called as one, and from which handlers can be taken out again. A free
/// function, or a member function with its object, equals any other handler made of the same; any other callable equals
/// only the copies of the action that it was first put into.
template <class... Args>
class QnAction {
 public:
  QnAction() = default;
  QnAction(std::nullptr_t) {}

  template <std::invocable<Args...> Callable>
    requires(!std::same_as<Callable, QnAction>)
  QnAction(Callable callable) {
    if constexpr (std::is_pointer_v<Callable> || std::same_as<Callable, std::function<void(Args...)>>) {
      if (!callable) return;
    }
    _entries = std::make_shared<Entries>(1, std::make_shared<EntryOf<Callable>>(std::move(callable)));
  }

  /// `target` must outlive the handler's use.
  template <class Target, class Method>
    requires std::invocable<Method, Target*, Args...>
  QnAction(Target* target, Method method) : QnAction(Bound<Target, Method>{target, method}) {}

  explicit operator bool() const { return _entries != nullptr; }

  /// Calls the handlers in order, whatever becomes of this object meanwhile. An error from one ends the call.
  void operator()(Args... args) const {
    if (const auto entries = _entries) {
      for (const auto& entry : *entries) entry->Call(args...);
    }
  }

  QnAction operator+(const QnAction& more) const {
    if (!_entries || !more._entries) return _entries ? *this : more;
    Entries entries = *_entries;
    entries.insert(entries.end(), more._entries->begin(), more._entries->end());
    return FromEntries(std::move(entries));
  }

  /// Without the last run of handlers that equals `less`, if there is one.
  QnAction operator-(const QnAction& less) const {
    if (!_entries || !less._entries) return *this;
    Entries entries = *_entries;
    const auto run = std::ranges::find_end(entries, *less._entries,
                                           [](const auto& a, const auto& b) { return a == b || a->Equals(*b); });
    entries.erase(run.begin(), run.end());
    return FromEntries(std::move(entries));
  }

 private:
  struct Entry {
    virtual ~Entry() = default;
    virtual void Call(Args... args) = 0;
    virtual bool Equals(const Entry& other) const = 0;
  };

  using Entries = std::vector<std::shared_ptr<Entry>>;

  template <class Callable>
  struct EntryOf final : Entry {
    explicit EntryOf(Callable callable) : callable(std::move(callable)) {}

    void Call(Args... args) override { std::invoke(callable, args...); }
    bool Equals(const Entry& other) const override {
      if constexpr (std::equality_comparable<Callable>) {
        const auto* same = dynamic_cast<const EntryOf*>(&other);
        return same && same->callable == callable;
      }
      return false;
    }

    Callable callable;
  };

  template <class Target, class Method>
  struct Bound {
    void operator()(Args... args) const { std::invoke(method, target, args...); }
    bool operator==(const Bound&) const = default;

    Target* target;
    Method method;
  };

  static QnAction FromEntries(Entries entries) {
    QnAction action;
    if (!entries.empty()) action._entries = std::make_shared<Entries>(std::move(entries));
    return action;
  }

  std::shared_ptr<const Entries> _entries;
};

/// Handlers that are given the caller's own variables, to read or to write.
template <class... T>
using InAction = QnAction<const T&...>;
template <class... T>
using RefAction = QnAction<T&...>;

}  // namespace Quarn::Core
