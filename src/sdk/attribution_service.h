/*
 * Sets out what an attribution service offers, apart from any implementation. The config given to
 * `Start` carries the settings and the callbacks through which a service reports messages and the
 * outcome of events. The component adds only a type for the scene and does no tracking itself.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Sdk {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
enum class AttributionLogLevel { Verbose, Information };

struct AttributionEvent {
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  std::string token;
  // Unset means that no money is involved, which differs from an amount of 0.
  std::optional<Revenue> revenue;
  std::string transactionId;
  // Pairs in a vector keep their order and may repeat a key.
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  // Has three states: unset is not the same as false.
  std::optional<bool> allowSuppressLogLevel;
  AttributionLogLevel logLevel = AttributionLogLevel::Information;
  // This and the two callbacks below may be empty, and calling an empty `std::function` throws, so
  // a service tests them first.
  std::function<void(std::string_view message)> onLog;
  std::function<void(const AttributionEvent&)> onEventSuccess;
  std::function<void(const AttributionEvent&)> onEventFailure;
  /// The secret's id and its four parts.
  std::array<int64_t, 5> appSecret{};
};

/// An attribution service.
class AttributionService {
 public:
  // Services are owned and deleted through a pointer to this base.
  virtual ~AttributionService() = default;

  // Taken by value, so that a service can move the config in and keep its callbacks.
  virtual void Start(AttributionConfig config) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool isEnabled) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  /// Empty when there is none.
  virtual std::string AdvertisingId() const = 0;
  virtual void ForgetMe() = 0;
};

/// Stands for the attribution service in the scene.
class AttributionComponent final : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<AttributionComponent>& type) { type.Base<Component>(); }
};

}  // namespace Sdk
