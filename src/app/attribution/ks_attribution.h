#pragma once

#include <memory>

#include "app/attribution/ks_attribution_config.h"
#include "engine/core/disposable.h"
#include "engine/tasks/task.h"

namespace Kesto::Attribution {

/// Starts and drives the attribution service. Until it is ready, and once it is disposed, its operations do nothing.
class KsAttribution final : public IDisposable, public std::enable_shared_from_this<KsAttribution> {
 public:
  using CallbackParams = std::vector<std::pair<std::string, std::string>>;

  static void Describe(TypeBuilder<KsAttribution>& type);

  explicit KsAttribution(std::shared_ptr<KsAttributionConfig> config) : _config(std::move(config)) {}

  bool IsReady() const { return _state == InternalState::Ready; }

  /// Starts the service switched off. With a dummy configuration, or none, it stays not ready.
  Task<> Initialize();

  bool IsEnabled() const;
  void SetEnabled(bool enabled) const;
  std::string GetAdId() const;
  void TrackAppEvent(std::string eventToken, CallbackParams callbackParams = {}) const;
  void TrackRevenueEvent(std::string eventToken, double amount, std::string currency, std::string transactionId,
                         CallbackParams callbackParams = {}) const;
  void ForgetMeForGdpr() const;

  void Dispose() override { _state = InternalState::Disposed; }

 private:
  enum class InternalState { Invalid = 0, Ready = 1, Disposed = 2 };

  std::shared_ptr<KsAttributionConfig> _config;
  Handle<Sdk::AttributionComponent> _sdkComponent;
  InternalState _state = InternalState::Invalid;
};

}  // namespace Kesto::Attribution
