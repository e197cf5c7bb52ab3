#include "game/core/context/game_context.h"

#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/core/console.h"
#include "engine/platform/preference_store.h"
#include "engine/tasks/waits.h"
#include "game/core/storage/player_storage.h"

namespace Kesto::Brackle {
namespace {

/// Left under its own key, the text would also fail every save. Each unreadable text gets a key of its own, numbered
/// from 1, so that none is lost to a later one.
void KeepProgressAside(const JsonError& error) {
  const std::string& key = PlayerStorage::StorageKey.Key();
  PreferenceStore& preferences = PreferenceStore::Current();
  std::string asideKey;
  int number = 0;
  do {
    asideKey = fmt::format("{}.unreadable-{}", key, ++number);
  } while (preferences.HasKey(asideKey));
  preferences.SetString(asideKey, preferences.GetString(key));
  Core::KsPlayerStorage::Delete(PlayerStorage::StorageKey);
  preferences.Flush();
  Console::Warning(fmt::format("The progress under \"{}\" cannot be read, and is kept under \"{}\": {}", key, asideKey,
                               error.what()));
}

}  // namespace

GameContext::GameContext(Handle<GameHierarchyRoot> hierarchy)
    : _lifetime(hierarchy->WorkLifetime().CreateChild()),
      _behaviourContainer(std::make_shared<GameBehaviourContainer>(_lifetime)),
      _hierarchy(std::move(hierarchy)),
      _random(std::make_unique<Wexlor::Randoms::Random>(Wexlor::Randoms::RandomUtility::CreateRandomSeed())) {}

GameContext::~GameContext() { _lifetime.End(); }

Task<> GameContext::AttachAsync(const Handle<IGameBehaviour>& behaviour, AttachStep onAttach) {
  return _behaviourContainer->Attach(*this, behaviour.Share(), std::move(onAttach));
}

Task<> GameContext::DetachAsync(const Handle<IGameBehaviour>& behaviour) {
  if (!behaviour && behaviour.IsSet()) return {};
  return _behaviourContainer->Detach(*this, behaviour.Share());
}

Task<Handle<Config<>>> GameContext::LoadConfigAsset(std::string path, const Type& type) {
  co_await WaitUntil([] { return AssetLibrary::Current().TakeLoadingTurn(); });
  auto* config = static_cast<Config<>*>(AssetLibrary::Current().Load(path, type));
  if (!config) throw AssetError(fmt::format("expected a {} at \"{}\"", type.Name(), path));
  co_return config;
}

std::shared_ptr<PlayerStorage> GameContext::GetStorage() const {
  try {
    if (auto storage = Core::KsPlayerStorage::Get(PlayerStorage::StorageKey, nullptr)) return storage;
  } catch (const JsonError& error) {
    KeepProgressAside(error);
  }
  return std::make_shared<PlayerStorage>();
}

void GameContext::SaveStorage(std::shared_ptr<PlayerStorage> storage) const {
  if (!storage) ThrowMissingReference();
  // Setting a key reads it first, so unreadable text must be out of the way.
  GetStorage();
  Core::KsPlayerStorage::Set(PlayerStorage::StorageKey, std::move(storage));
  Core::KsPlayerStorage::Save();
}

void GameContext::OnInput() {
  _onWillInput.Raise(*this);
  _behaviourContainer->OnInput(*this);
}

void GameContext::OnUpdate() {
  _behaviourContainer->OnUpdate(*this);
  _dispatcher.ExecuteAll(*this);
}

void GameContext::OnPhysicsStep() {
  _onWillPhysicsStep.Raise(*this);
  _behaviourContainer->OnPhysicsStep(*this);
}

void GameContext::ClearContainer() {
  _stateContainer.Clear();
  _behaviourContainer->Clear();
  _configContainer.Clear();
}

}  // namespace Kesto::Brackle
