/*
 * Describes an analytics event as up to three strings, built through static factories because the
 * constructor is private. The factories for a single service go through Create and leave the other
 * service's field empty. The analytics service reads an empty token as a sign to skip attribution.
 */
#pragma once

#include <string>

namespace Kesto::Core {

/// One analytics event: its name for the analytics service and, unless that is empty, its attribution token.
class KsAnalyticsKey {
 public:
  static KsAnalyticsKey Create(std::string name, std::string cloudEventName, std::string attributionEventToken) {
    KsAnalyticsKey key(std::move(name));
    key._cloudEventName = std::move(cloudEventName);
    key._attributionEventToken = std::move(attributionEventToken);
    return key;
  }
  static KsAnalyticsKey CreateDummy(std::string name) { return KsAnalyticsKey(std::move(name)); }
  static KsAnalyticsKey CreateCloud(std::string name, std::string cloudEventName) {
    return Create(std::move(name), std::move(cloudEventName), "");
  }
  static KsAnalyticsKey CreateAttribution(std::string name, std::string attributionEventToken) {
    return Create(std::move(name), "", std::move(attributionEventToken));
  }

  const std::string& Name() const { return _name; }
  const std::string& CloudEventName() const { return _cloudEventName; }
  const std::string& AttributionEventToken() const { return _attributionEventToken; }

 private:
  explicit KsAnalyticsKey(std::string name) : _name(std::move(name)) {}

  std::string _name;
  std::string _cloudEventName;
  std::string _attributionEventToken;
};

namespace KsAnalyticsCommonEvent {
// Being inline, this is one object shared by all the sources that include the header. It has no
// token, so logging it makes no attribution call.
inline const KsAnalyticsKey OptIn = KsAnalyticsKey::CreateCloud("opt_in", "opt_in");
}

}  // namespace Kesto::Core
