#pragma once

#include <optional>
#include <string>

#include "app/kesto.h"
#include "sdk/attribution_service.h"

namespace Kesto::Attribution {

enum class KsAttributionEnvironment { Sandbox = 0, Production = 1 };

/// The attribution service's app secret: its id and its four parts, in the order that the service takes them.
struct KsAttributionSecret {
  int64_t secretId = 0;
  int64_t info1 = 0;
  int64_t info2 = 0;
  int64_t info3 = 0;
  int64_t info4 = 0;

  static void Describe(TypeBuilder<KsAttributionSecret>& type);
  void SetAppSecret(int64_t id, int64_t first, int64_t second, int64_t third, int64_t fourth) {
    *this = {id, first, second, third, fourth};
  }
};

/// What the attribution service is started with. The default one is a dummy, with which it is never started.
class KsAttributionConfig {
 public:
  KsAttributionConfig() = default;
  KsAttributionConfig(std::string appToken, KsAttributionEnvironment environment,
                      std::optional<bool> allowSuppressLogLevel = std::nullopt);

  const std::optional<Sdk::AttributionConfig>& Config() const { return _config; }
  bool IsDummy() const { return !_config; }

  void SetAppSecret(int64_t secretId, int64_t info1, int64_t info2, int64_t info3, int64_t info4);
  void SetAppSecret(const KsAttributionSecret& secret);

 private:
  static void OnEventSuccessEvent(const Sdk::AttributionEvent&) {}
  static void OnEventFailureEvent(const Sdk::AttributionEvent&) {}

  std::optional<Sdk::AttributionConfig> _config;
};

}  // namespace Kesto::Attribution
