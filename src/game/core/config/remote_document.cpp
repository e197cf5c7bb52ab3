#include "game/core/config/remote_document.h"

#include <set>

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/core/json_records.h"
#include "engine/core/process_state.h"
#include "game/core/startup/app_service.h"

namespace Kesto::Brackle {
namespace {

/// The remote values stay as they were fetched at start-up, so a document once refused is refused again at every
/// loading, and is told of once.
struct RefusedKeys {
  std::set<std::string, std::less<>> keys;
};

}  // namespace

void ApplyRemoteDocument(const std::string& key, Config<>& config, const std::function<void(const Config<>&)>& check) {
  const auto& remote = Require(Require(AppService::Instance()).RemoteConfigStorage());
  const Type& type = config.GetType();
  const auto candidate = ConstructAs<Config<>>(type);
  CopyFields(type, MostDerived(*candidate), MostDerived(config));
  try {
    remote.OverwriteJson(key, *candidate);
    if (ToJson(*candidate) == ToJson(config)) return;
    candidate->CheckPlayable();
    check(*candidate);
  } catch (const Error& error) {
    if (!ProcessState<RefusedKeys>().keys.insert(key).second) return;
    return Console::Warning(fmt::format("The remote document \"{}\" is refused: {}", key, error.what()));
  }
  remote.OverwriteJson(key, config);
}

}  // namespace Kesto::Brackle
