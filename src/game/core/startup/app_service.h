#pragma once

#include "app/boot/ks_boot_sequence.h"
#include "game/core/startup/app_def.h"

namespace Kesto::Brackle {

/// The game's application service, which adds nothing to the framework's.
class AppService final : public Core::KsAppService {
 public:
  static void Describe(TypeBuilder<AppService>& type) { type.Base<KsAppService>(); }

  /// Null before the launch. Throws if the running service is of another class.
  static AppService* Instance() {
    auto* service = dynamic_cast<AppService*>(KsAppService::Instance());
    if (!service && HasInstance()) throw InvalidCastError("The running service is not the game's.");
    return service;
  }
};

/// The boot of this game, which ends in the game scene.
class BootSequence final : public Core::KsBootSequenceBase<AppService> {
 public:
  BootSequence() : KsBootSequenceBase(AppDef::Scene::LandingScene) {}
};

}  // namespace Kesto::Brackle
