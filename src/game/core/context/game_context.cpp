#include "game/core/context/game_context.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/core/console.h"
#include "engine/platform/preference_store.h"
#include "engine/tasks/waits.h"
#include "game/core/storage/player_storage.h"

namespace Kesto::Brackle {
namespace {

// Enough to find lost progress again, while every save writes them all.
constexpr size_t KeptProgressCount = 10;

std::string KeptProgressPrefix() { return PlayerStorage::StorageKey.Key() + ".unreadable-"; }

/// The numbers of the kept texts, from the oldest. They are decimal, without a leading zero, and of any length, so that
/// there is always a next one.
std::vector<std::string> KeptProgressNumbers() {
  const std::string prefix = KeptProgressPrefix();
  std::vector<std::string> numbers;
  for (std::string key : PreferenceStore::Current().KeysStartingWith(prefix)) {
    key.erase(0, prefix.size());
    if (!key.empty() && key.front() != '0' &&
        std::ranges::all_of(key, [](char digit) { return digit >= '0' && digit <= '9'; }))
      numbers.push_back(std::move(key));
  }
  std::ranges::sort(numbers, {}, [](const std::string& number) { return std::pair(number.size(), number); });
  return numbers;
}

std::string NextNumber(std::string number) {
  auto digit = number.rbegin();
  for (; digit != number.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == number.rend()) return '1' + number;
  ++*digit;
  return number;
}

/// Forgets all but the newest `count` kept texts.
void ForgetOldKeptProgress(size_t count) {
  std::vector<std::string> numbers = KeptProgressNumbers();
  if (numbers.size() <= count) return;
  numbers.resize(numbers.size() - count);
  for (const std::string& number : numbers) PreferenceStore::Current().DeleteKey(KeptProgressPrefix() + number);
}

/// Left under its own key, the text would also fail every save. Each unreadable text gets a key of its own, numbered
/// above those before it, and the oldest give way to it.
void KeepProgressAside(const JsonError& error) {
  const std::string& key = PlayerStorage::StorageKey.Key();
  PreferenceStore& preferences = PreferenceStore::Current();
  const std::vector<std::string> numbers = KeptProgressNumbers();
  const std::string asideKey = KeptProgressPrefix() + NextNumber(numbers.empty() ? "0" : numbers.back());
  ForgetOldKeptProgress(KeptProgressCount - 1);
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
  ForgetOldKeptProgress(KeptProgressCount);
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
