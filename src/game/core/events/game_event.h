#pragma once

#include <concepts>
#include <memory>
#include <optional>

#include "app/kesto.h"
#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "foundation/core/recyclable_allocator.h"

namespace Kesto::Brackle {

class GameContext;

/// A rule of play, with its payload. It is rented from its class's pool, executed once and then goes back by itself, so
/// it must not be touched after it is dispatched. One that fails does not go back. See "in_game_event.h" to define one.
class GameEvent : public Wexlor::RecyclableBase {
 public:
  template <std::derived_from<GameEvent> TEvent>
  static std::shared_ptr<TEvent> Create() {
    Wexlor::RecyclableAllocator<>::SetWarningThreshold<TEvent>(0);
    return Wexlor::RecyclableAllocator<>::Allocate<TEvent>();
  }

  /// Listeners last for one rental.
  Event<>& OnWillExecute() { return *_onWillExecute; }
  Event<>& OnDidExecute() { return *_onDidExecute; }

  virtual void ExecuteAndDispose(GameContext& context);
  /// The same as a task, which fails if the event does.
  virtual Task<> ExecuteAndDisposeAsync(GameContext& context);

  void ResetMembers() final;

 protected:
  virtual void Execute(GameContext& context) = 0;
  /// Clears the payload.
  virtual void Reset() = 0;

 private:
  // Always present: making an event anew is how it loses its listeners.
  std::optional<Event<>> _onWillExecute{std::in_place};
  std::optional<Event<>> _onDidExecute{std::in_place};
};

using GameEventPtr = std::shared_ptr<GameEvent>;

}  // namespace Kesto::Brackle
