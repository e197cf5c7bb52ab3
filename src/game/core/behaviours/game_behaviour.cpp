#include "game/core/behaviours/game_behaviour.h"

#include <algorithm>

#include "engine/core/pooled_list.h"
#include "engine/render/graphics.h"
#include "engine/tasks/when.h"
#include "game/core/context/game_context.h"

namespace Kesto::Brackle {

using enum GameBehaviourLifecyclePhase;

namespace {

/// Whether the object is hidden only until the attach of its behaviours ends, which shows it.
bool IsShownOnceAttached(const SceneObject& object) {
  bool isAttaching = false;
  for (const auto& component : object.Components()) {
    const auto* behaviour = dynamic_cast<const GameBehaviour*>(component.get());
    if (!behaviour) continue;
    if (!behaviour->IsShownOnAttach()) return false;
    isAttaching = isAttaching || behaviour->LifecyclePhase() == Attaching;
  }
  return isAttaching;
}

/// Those below the object, which has been prepared with what is active in itself below it. What stays hidden after
/// the attach is drawn ahead for later, which costs no memory until it is shown.
void PrepareShownOnceAttached(const SceneObject& object) {
  for (const auto& child : object.Children()) {
    if (child->IsActive()) {
      PrepareShownOnceAttached(*child);
    } else if (IsShownOnceAttached(*child)) {
      PrepareGraphics(*child);
    } else {
      Graphics::Prepare(*child, PrepareFor::Later);
    }
  }
}

}  // namespace

void PrepareGraphics(SceneObject& object) {
  Graphics::Prepare(object);
  PrepareShownOnceAttached(object);
}

void GameBehaviour::SetActive(bool isActive) {
  if (IsAlive()) Owner().SetActive(isActive);
}

Task<> GameBehaviour::OnAttach(GameContext& context) {
  SetPhase(Attaching);
  SetContext(context);
  SetActive(false);
  return {};
}

void GameBehaviour::OnDidAttach(GameContext&, bool isActive) {
  SetPhase(Attached);
  SetActive(isActive && IsShownOnAttach());
}

Task<> GameBehaviour::OnActivate(GameContext&) {
  SetPhase(Activating);
  return {};
}

void GameBehaviour::OnDidActivate(GameContext&) { SetPhase(Activated); }

Task<> GameBehaviour::OnDeactivate(GameContext&) {
  SetPhase(Deactivating);
  return {};
}

void GameBehaviour::OnDidDeactivate(GameContext&) {
  SetPhase(Deactivated);
  if (IsAlive()) Destroy(Owner());
}

Task<> GameBehaviour::DetachAsync() {
  GameContext& context = Context();
  PooledList<Task<>> detaches;
  if (IsAlive()) {
    for (const auto& behaviour : Owner().GetComponentsInChildren<IGameBehaviour>(Search::IncludeInactive)) {
      if (behaviour->Id() != _id) detaches.push_back(context.DetachAsync(behaviour));
    }
  }
  detaches.push_back(context.DetachAsync(this));
  co_await WhenAll(detaches);
}

void GameBehaviour::DispatchEvent(GameEventPtr event) const { Context().Dispatch(std::move(event)); }

Task<> GameBehaviour::DispatchEventAsync(GameEventPtr event) const { return Context().DispatchAsync(std::move(event)); }

void GameBehaviour::SetContext(GameContext& context) { _context = context.WeakReference(); }

void GameBehaviour::SetPhase(GameBehaviourLifecyclePhase phase) {
  // A step that was still under way when the behaviour was detached must not bring it back.
  if (_lifecyclePhase != Deactivated) _lifecyclePhase = phase;
}

}  // namespace Kesto::Brackle
