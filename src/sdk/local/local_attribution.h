#pragma once

#include "sdk/attribution_service.h"
#include "sdk/local/event_log.h"

namespace Sdk {

/// Attribution that goes to attribution.jsonl in the data folder. Being forgotten is for good: it erases the
/// advertising id and the log, and the service cannot be enabled again in this run or a later one.
class LocalAttribution final : public AttributionService {
 public:
  LocalAttribution();

  void Start(AttributionConfig config) override;
  bool IsEnabled() const override { return _isEnabled && !_isForgotten; }
  void SetEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
  void TrackEvent(const AttributionEvent& event) override;
  std::string AdvertisingId() const override;
  void ForgetMe() override;

 private:
  EventLog _log{"attribution.jsonl"};
  std::optional<AttributionConfig> _config;
  bool _isEnabled = false;
  bool _isForgotten;
};

}  // namespace Sdk
