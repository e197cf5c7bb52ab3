/*
 * Writes attribution events to a log and remembers a request to be forgotten. An event is logged
 * only after `Start`, while the service is enabled and not forgotten. The constructor looks for
 * the request in both the preferences and the log, and either one is enough.
 */
#include "sdk/local/local_attribution.h"

#include "sdk/local/stored_id.h"

namespace Sdk {

using Engine::PreferenceStore;

constexpr const char* AdvertisingIdKey = "Attribution/AdvertisingId";
constexpr const char* IsForgottenKey = "Attribution/IsForgotten";

// The request is kept in two files, so that losing one of them does not bring tracking back.
LocalAttribution::LocalAttribution()
    : _isForgotten(PreferenceStore::Current().GetInt(IsForgottenKey) != 0 ||
                   _log.FirstLine().starts_with(R"({"request":"forget_me")")) {}

void LocalAttribution::Start(AttributionConfig config) {
  // The config also marks the service as started: without one, `TrackEvent` does nothing and
  // `AdvertisingId` is empty.
  _config = std::move(config);
  if (_config->onLog && _config->logLevel == AttributionLogLevel::Verbose) _config->onLog("Attribution has started.");
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  // An event turned away here reaches neither callback.
  if (!_config || !IsEnabled()) return;
  const bool isSandbox = _config->environment == AttributionEnvironment::Sandbox;
  // "event" comes first, so no event line can pass for the forget request that the constructor
  // looks for.
  Engine::Json::Members line{
      {"event", event.token}, {"adid", AdvertisingId()}, {"environment", isSandbox ? "sandbox" : "production"}};
  if (event.revenue)
    line.insert(line.end(), {{"revenue", event.revenue->amount}, {"currency", event.revenue->currency}});
  if (!event.transactionId.empty()) line.emplace_back("transaction_id", event.transactionId);
  line.emplace_back("params", Engine::Json::Members(event.callbackParameters.begin(), event.callbackParameters.end()));
  // An event that the log dropped goes to the failure callback. Whichever callback is picked may
  // be empty, in which case nothing is called.
  if (const auto& report = _log.Append(std::move(line)) ? _config->onEventSuccess : _config->onEventFailure)
    report(event);
}

std::string LocalAttribution::AdvertisingId() const {
  // `StoredId` would draw and save a new id, so it must not be reached once the service is
  // forgotten.
  return _config && !_isForgotten ? StoredId(AdvertisingIdKey) : "";
}

void LocalAttribution::ForgetMe() {
  // Set first, so that no id is drawn again after the key is deleted.
  _isForgotten = true;
  PreferenceStore& preferences = PreferenceStore::Current();
  preferences.DeleteKey(AdvertisingIdKey);
  preferences.SetInt(IsForgottenKey, 1);
  // The id is off the disk before the log says it is forgotten.
  preferences.Flush();
  preferences.WaitForFlush();
  // The log is erased before the request is added because the constructor reads only the first
  // line. The request goes straight to the log, as `TrackEvent` now refuses everything.
  _log.Erase();
  _log.Append({{"request", "forget_me"}});
}

}  // namespace Sdk
