#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scope_exit.h"
#include "engine/core/subscription.h"

namespace Engine {

/// A multicast event. Handlers run in the order they were added. One added during a raise waits for the next; one
/// removed during a raise runs no more. A handler may destroy the event, and an error from one ends the raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    if (!_list) _list = std::make_shared<List>();
    const auto entry = _list->entries.emplace_back(std::make_shared<Entry>(Entry{std::move(handler)}));
    return Subscription([weakList = std::weak_ptr(_list), weakEntry = std::weak_ptr(entry)] {
      const auto list = weakList.lock();
      const auto removed = weakEntry.lock();
      if (!list || !removed) return;
      removed->isRemoved = true;
      list->hasRemoved = true;
      list->Sweep();
    });
  }

  /// Subscribes for as long as the event lives.
  void AddListener(Handler handler) { Subscribe(std::move(handler)).Release(); }

  void Raise(Args... args) const {
    const auto list = _list;
    if (!list) return;
    ++list->raiseDepth;
    const ScopeExit leave([&] {
      --list->raiseDepth;
      list->Sweep();
    });
    for (size_t i = 0, count = list->entries.size(); i < count; ++i) {
      const Entry& entry = *list->entries[i];
      if (!entry.isRemoved) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    Handler handler;
    bool isRemoved = false;
  };

  struct List {
    std::vector<std::shared_ptr<Entry>> entries;
    int raiseDepth = 0;
    bool hasRemoved = false;

    void Sweep() {
      if (raiseDepth > 0 || !std::exchange(hasRemoved, false)) return;
      // A dying handler may hold subscriptions to this event, so it dies only once the list is in order.
      const auto keptUntilSwept = entries;
      std::erase_if(entries, [](const auto& entry) { return entry->isRemoved; });
    }
  };

  std::shared_ptr<List> _list;
};

}  // namespace Engine
