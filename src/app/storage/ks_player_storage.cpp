/*
 * Writes the cached values to the preference store, each under its key, with one flush at the end.
 */
#include "app/storage/ks_player_storage.h"

#include "engine/core/process_state.h"

namespace Kesto::Core {

void KsPlayerStorage::Save() {
  for (const auto& [key, container] : Containers()) container->Store(key);
  PreferenceStore::Current().Flush();
}

void KsPlayerStorage::Delete(const IKsPlayerStorageKey& key) {
  // The cached container must go too, or the next save would write the value back.
  Containers().erase(key.Key());
  PreferenceStore::Current().DeleteKey(key.Key());
}

KsPlayerStorage::ContainerMap& KsPlayerStorage::Containers() { return ProcessState<ContainerMap>(); }

}  // namespace Kesto::Core
