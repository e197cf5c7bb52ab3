/*
 * Serves remote config and analytics from local files. Config passes through stages: `Fetch` reads
 * the file into `_fetched`, `Activate` moves that to `_active`, and `AllValues` lays it over the
 * defaults. A fetch therefore changes nothing that `AllValues` gives until it is activated. Events
 * go to the log while collection is on.
 */
#include "sdk/local/local_cloud.h"

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/core/json_reader.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "sdk/local/stored_id.h"

namespace Sdk {
namespace {

ConfigValues ReadValues(const std::filesystem::path& file) {
  ConfigValues values;
  // Without a file the result is an empty set and not an error, so after `Activate` only the
  // defaults are left.
  if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return values;
  const Engine::Json document = Engine::Json::Parse(Engine::Files::Read(file));
  for (const auto& [key, value] : Engine::JsonReader(document).Members()) {
    // A string is taken without its quotes and anything else as its JSON text, so 5 becomes "5"
    // and true becomes "true", which `ConfigValue` can read back.
    values.emplace(key, ConfigValue(value.IsString() ? value.String() : value.Value().ToString()));
  }
  return values;
}

}  // namespace

Engine::Task<DependencyStatus> LocalCloud::CheckAndFixDependencies() { co_return DependencyStatus::Available; }

Engine::Task<std::string> LocalCloud::GetInstallationToken(bool forceRefresh) {
  // Kept in memory only, so each run draws a new token, whereas the analytics id below is kept in
  // the preferences.
  if (forceRefresh || _installationToken.empty()) _installationToken = Engine::Guid::New().ToString();
  co_return _installationToken;
}

Engine::Task<std::string> LocalCloud::GetAnalyticsInstanceId() { co_return StoredId("Analytics/InstanceId"); }

void LocalCloud::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
  if (!_isCollecting) return;
  Engine::Json::Members values;
  for (const auto& [key, value] : parameters) {
    // Builds the JSON from the type that is held, so numbers are not logged as strings.
    values.emplace_back(key, std::visit([](const auto& held) { return Engine::Json(held); }, value));
  }
  _log.Append({{"event", name}, {"params", std::move(values)}});
}

Engine::Task<> LocalCloud::SetDefaults(ConfigValues defaults) {
  // Replaces all earlier defaults and does not merge with them.
  _defaults = std::move(defaults);
  return {};
}

Engine::Task<> LocalCloud::Fetch(std::chrono::seconds) {
  const auto file = Engine::Application::GetHost().DataFolder() / "remote_config.json";
  try {
    // If reading throws, nothing is assigned, and values fetched earlier still wait to be
    // activated.
    _fetched = ReadValues(file);
    _lastFetchStatus = FetchStatus::Success;
  } catch (const Engine::Error& error) {
    _lastFetchStatus = FetchStatus::Failure;
    Engine::Console::Warning(
        fmt::format("{} cannot be read ({}), so the defaults apply.", file.string(), error.what()));
    // The caller learns of the failure from the task as well as from `LastFetchStatus`.
    throw;
  }
  co_return;
}

Engine::Task<bool> LocalCloud::Activate() {
  if (!_fetched) co_return false;
  // Leaves `_fetched` empty, so a second call without a new fetch returns false.
  _active = *std::exchange(_fetched, std::nullopt);
  co_return true;
}

ConfigValues LocalCloud::AllValues() const {
  ConfigValues values = _active;
  // `insert` skips keys that are already there, so active values win: a=1 over the defaults a=0
  // and b=2 gives a=1 and b=2.
  values.insert(_defaults.begin(), _defaults.end());
  return values;
}

}  // namespace Sdk
