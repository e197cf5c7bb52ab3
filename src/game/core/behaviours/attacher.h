#pragma once

#include <concepts>
#include <functional>

#include "engine/scene/handle.h"
#include "game/core/behaviours/game_behaviour_interface.h"

namespace Kesto::Brackle {

using AttachStep = std::function<Task<>(GameContext&, IGameBehaviour&)>;

class IAttacher {
 public:
  virtual ~IAttacher() = default;

  /// Registers the behaviour, runs `onAttach` as its attach step, and activates it. Outside a batch the task ends once
  /// the behaviour is activated, or deactivated instead; inside one, once the attach step has run.
  virtual Task<> AttachAsync(const Handle<IGameBehaviour>& behaviour, AttachStep onAttach) = 0;
};

/// Whether a `TBehaviour` has an attach step that takes these values.
template <class TBehaviour, class... Params>
concept AttachableWith =
    std::derived_from<TBehaviour, IGameBehaviour> &&
    (sizeof...(Params) == 0 || requires(TBehaviour& behaviour, GameContext& context, const Params&... params) {
      behaviour.OnAttach(context, params...);
    });

namespace AttacherExtension {

/// Attaches with the behaviour's own `OnAttach` for these values, which are copied now. A behaviour that is attached
/// already does not get them.
template <class TBehaviour, class... Params>
  requires AttachableWith<TBehaviour, Params...>
Task<> AttachAsync(IAttacher& attacher, const Handle<TBehaviour>& behaviour, Params... params) {
  if constexpr (sizeof...(Params) == 0) {
    return attacher.AttachAsync(behaviour,
                                [](GameContext& context, IGameBehaviour& self) { return self.OnAttach(context); });
  } else {
    return attacher.AttachAsync(behaviour, [behaviour, params...](GameContext& context, IGameBehaviour&) {
      return behaviour->OnAttach(context, params...);
    });
  }
}

}  // namespace AttacherExtension
}  // namespace Kesto::Brackle
