#pragma once

#include "game/core/config/config.h"

namespace Kesto::Brackle {

/// Whether the device's motion takes part in play.
class GyroConfig final : public Config<GyroConfig>, public IJson {
 public:
  static void Describe(TypeBuilder<GyroConfig>& type) {
    type.Base<Config>().Implements<IJson>().Field("enable", &GyroConfig::enable);
  }

  /// Whether shaking the device pushes the shots in flight.
  bool Enable() const { return enable; }

 private:
  bool enable = false;
};

}  // namespace Kesto::Brackle
