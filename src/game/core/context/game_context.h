#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/behaviours/game_behaviour_container.h"
#include "game/core/config/remote_document.h"
#include "game/core/context/game_hierarchy_root.h"
#include "game/core/context/lot.h"
#include "game/core/events/game_event_dispatcher.h"
#include "game/core/store/state.h"

namespace Kesto::Brackle {

class PlayerStorage;

/// The hub of one run of the game scene: its behaviours, states, configurations, events and random source. A lookup
/// that misses gives an empty reference, which throws if it is used.
///
/// The work of the context, of its behaviours and of its events belongs to `WorkLifetime`, which ends with the scene
/// and when the context is dropped. Such a coroutine may therefore hold a `GameContext&`.
class GameContext final : public IAttacher, public ILotDrawer {
 public:
  explicit GameContext(Handle<GameHierarchyRoot> hierarchy);
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;
  ~GameContext() override;

  Lifetime WorkLifetime() const { return _lifetime; }
  /// Expires with the context, however that is owned. Locking it does not keep the context alive.
  std::weak_ptr<GameContext> WeakReference() const { return _self; }

  Wexlor::Randoms::IRandom& Random() const override { return *_random; }
  GameEventDispatcher& Dispatcher() { return _dispatcher; }
  /// Raised before the behaviours' input pass, and before their physics-step pass.
  Event<GameContext&>& OnWillInput() { return _onWillInput; }
  Event<GameContext&>& OnWillPhysicsStep() { return _onWillPhysicsStep; }

  Handle<Engine::Camera> Camera() const { return _hierarchy->Camera; }
  Handle<Engine::Canvas> Canvas() const { return _hierarchy->Canvas; }
  Handle<SceneObject> World() const { return _hierarchy->World; }
  Handle<RectTransform> SafeArea() const { return _hierarchy->SafeArea; }

  // Behaviours

  Task<> AttachAsync(const Handle<IGameBehaviour>& behaviour, AttachStep onAttach) override;

  /// Attaches with the behaviour's own `OnAttach` for these values.
  template <class TBehaviour, class... Params>
    requires AttachableWith<TBehaviour, Params...>
  Task<> AttachAsync(const Handle<TBehaviour>& behaviour, Params... params) {
    return AttacherExtension::AttachAsync(*this, behaviour, std::move(params)...);
  }

  template <class TBehaviour, class... Params>
    requires AttachableWith<TBehaviour, Params...>
  Task<> AttachAsync(TBehaviour& behaviour, Params... params) {
    return AttachAsync(Handle(behaviour), std::move(params)...);
  }

  /// This behaviour alone; see `GameBehaviour::DetachAsync`. Outside a batch the task ends once the behaviour is
  /// deactivated; inside one, once its deactivate step has run. It ends at once if the behaviour is destroyed already.
  Task<> DetachAsync(const Handle<IGameBehaviour>& behaviour);

  template <class TBehaviour>
  Handle<TBehaviour> TryGetBehaviour() const {
    return _behaviourContainer->TryGet<TBehaviour>();
  }

  template <class TBehaviour>
  Handle<TBehaviour> GetBehaviour() const {
    return TryGetBehaviour<TBehaviour>();
  }

  template <class TBehaviour>
  std::vector<Handle<TBehaviour>> GetBehaviours() const {
    return _behaviourContainer->GetMulti<TBehaviour>();
  }

  BatchModeController BatchMode() { return _behaviourContainer->StartBatchMode(); }

  // States

  /// Does nothing if its id is taken.
  template <std::derived_from<IState> TState>
  void AddState(const std::shared_ptr<TState>& state) {
    _stateContainer.TryAdd(state);
  }

  /// Makes a state and adds it.
  template <std::derived_from<IState> TState, class... Args>
  StateRef<TState> EmplaceState(Args&&... args) {
    const auto state = std::make_shared<TState>(std::forward<Args>(args)...);
    AddState(state);
    return state;
  }

  template <class TState>
  StateRef<TState> GetState() const {
    return _stateContainer.TryGet<TState>();
  }

  template <class TState>
  StateRef<TState> GetState(StateId id) const {
    return _stateContainer.TryGet<TState>(id);
  }

  template <class TState>
  StateRef<TState> TryGetState(StateId id) const {
    return GetState<TState>(id);
  }

  template <class TState>
  std::vector<StateRef<TState>> GetStates() const {
    return _stateContainer.GetMulti<TState, StateRef<TState>>();
  }

  /// The removed state, which is not disposed.
  template <class TState = IState>
  StateRef<TState> TryRemoveState(StateId id) {
    return _stateContainer.TryRemove<TState>(id);
  }

  // Configurations

  /// Loads and registers the asset. Fails if the path names no `TConfig`.
  template <std::derived_from<Config<>> TConfig>
  Task<Handle<TConfig>> LoadConfig(std::string path) {
    const Handle<Config<>> config = co_await LoadConfigAsset(std::move(path), TypeOf<TConfig>());
    SetConfig(config);
    co_return config.As<TConfig>();
  }

  /// The same, overwritten by the remote document under the key; see `ApplyRemoteDocument`.
  template <std::derived_from<Config<>> TConfig>
  Task<Handle<TConfig>> LoadRemoteConfig(std::string remoteConfigKey, std::string defaultConfigPath,
                                         std::function<void(const TConfig&)> check = nullptr) {
    const Handle<Config<>> config = co_await LoadConfigAsset(std::move(defaultConfigPath), TypeOf<TConfig>());
    ApplyRemoteDocument(remoteConfigKey, *config, [&](const Config<>& candidate) {
      if (check) check(dynamic_cast<const TConfig&>(candidate));
    });
    SetConfig(config);
    co_return config.As<TConfig>();
  }

  /// Does nothing if its id is taken.
  void SetConfig(const Handle<IConfig>& config) { _configContainer.TryAdd(config.Share()); }

  template <class TConfig>
  Handle<TConfig> GetConfig() const {
    return _configContainer.TryGet<TConfig>();
  }

  /// The removed configuration.
  template <class TConfig>
  Handle<TConfig> TryRemoveConfig() {
    const Handle<TConfig> config = GetConfig<TConfig>();
    if (config) _configContainer.TryRemove(config->Id());
    return config;
  }

  // Events

  /// Executes the event now, in the caller's stack.
  void Dispatch(GameEventPtr event) { _dispatcher.Dispatch(*this, std::move(event)); }
  /// The same, ending when the event's work has, and failing if that does.
  Task<> DispatchAsync(GameEventPtr event) { return _dispatcher.DispatchAsync(*this, std::move(event)); }

  // Stored progress

  /// The process's one record; or a new empty one each time while nothing is stored. Stored text that cannot be read
  /// is kept aside under a numbered key, with a warning; only the newest ten such texts are kept.
  std::shared_ptr<PlayerStorage> GetStorage() const;
  /// Writes the record and flushes the preference store.
  void SaveStorage(std::shared_ptr<PlayerStorage> storage) const;

  // The frame

  void OnInput();
  void OnUpdate();
  void OnRender() { _behaviourContainer->OnRender(*this); }
  void OnPhysicsStep();

  /// Forgets the states, the behaviours and the configurations.
  void ClearContainer();

 private:
  Task<Handle<Config<>>> LoadConfigAsset(std::string path, const Type& type);

  Lifetime _lifetime;
  std::shared_ptr<GameBehaviourContainer> _behaviourContainer;
  GameContainer<StateId, IState> _stateContainer;
  GameContainer<ConfigId, IConfig> _configContainer;
  Handle<GameHierarchyRoot> _hierarchy;
  std::unique_ptr<Wexlor::Randoms::IRandom> _random;
  GameEventDispatcher _dispatcher;
  Event<GameContext&> _onWillInput;
  Event<GameContext&> _onWillPhysicsStep;
  std::shared_ptr<GameContext> _self{this, [](GameContext*) {}};
};

}  // namespace Kesto::Brackle
