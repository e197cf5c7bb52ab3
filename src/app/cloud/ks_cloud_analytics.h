#pragma once

#include <span>
#include <string>

#include "app/kesto.h"
#include "engine/core/disposable.h"
#include "sdk/cloud_service.h"

namespace Kesto::Cloud {

/// The analytics half of the cloud service. Events are dropped until it is initialised, and after it is disposed.
class KsCloudAnalytics final : public IDisposable, public std::enable_shared_from_this<KsCloudAnalytics> {
 public:
  bool IsInitialized() const { return _isInitialized; }
  const std::string& AnalyticsInstanceId() const { return _analyticsInstanceId; }

  /// Leaves collection off.
  Task<> Initialize();
  void Activate();
  void Deactivate();

  void Log(std::string_view eventName, std::span<const Sdk::EventParameter> parameters = {}) const;
  void Log(std::string_view eventName, std::string parameterName, decltype(Sdk::EventParameter::value) value) const;

  void Dispose() override { _isInitialized = false; }

 private:
  bool _isInitialized = false;
  std::string _analyticsInstanceId;
};

}  // namespace Kesto::Cloud
