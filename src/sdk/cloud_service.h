#pragma once

#include <chrono>
#include <map>
#include <span>
#include <string>
#include <variant>

#include "engine/tasks/task.h"

namespace Sdk {

enum class DependencyStatus { Available = 0, UnavailableDisabled = 1 };
enum class FetchStatus { Success = 0, Failure, Pending };

struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

/// A remote value. It is text, read as what the caller asks for; text that is not of that kind is a `FormatError`.
class ConfigValue {
 public:
  explicit ConfigValue(std::string text = "") : _text(std::move(text)) {}

  const std::string& StringValue() const { return _text; }
  int64_t LongValue() const;
  double DoubleValue() const;
  bool BooleanValue() const;

 private:
  std::string _text;
};

using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

/// An analytics and remote-config service.
class CloudService {
 public:
  virtual ~CloudService() = default;

  virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual Engine::Task<std::string> GetInstallationToken(bool forceRefresh) = 0;

  virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
  virtual Engine::Task<std::string> GetAnalyticsInstanceId() = 0;
  virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;

  virtual Engine::Task<> SetDefaults(ConfigValues defaults) = 0;
  virtual Engine::Task<> Fetch(std::chrono::seconds maxCacheAge) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  /// Makes the fetched values the current ones, and tells whether there were any to activate.
  virtual Engine::Task<bool> Activate() = 0;
  /// The activated values, over the defaults.
  virtual ConfigValues AllValues() const = 0;
};

}  // namespace Sdk
