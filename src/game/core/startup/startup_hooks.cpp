#include "game/core/startup/startup_hooks.h"

#include "app/async/ks_async.h"
#include "app/boot/ks_boot.h"
#include "app/ui/ks_ui_def.h"
#include "foundation/debug_toasts/debug_toast_system.h"
#include "game/core/startup/app_service.h"
#include "game/core/startup/attribution_def.h"

namespace App::Init::StartupHooks {
namespace {

using namespace Kesto;

void ConfigureUI() { UI::KsUIDef::SetResolution(UI::KsUIDef::ResolutionPortraitPreset); }

void ConfigureAttribution() {
  auto config = std::make_shared<Attribution::KsAttributionConfig>(Brackle::AttributionDef::GetAppToken(),
                                                                   Attribution::KsAttributionEnvironment::Production);
  config->SetAppSecret(Brackle::AttributionDef::GetAppSecret());
  Core::KsBoot::Config()->Add(std::move(config));
}

void ConfigureBoot() {
  Core::KsBoot::SetSequenceFactory([] { return std::make_shared<Brackle::BootSequence>(); });
  ConfigureAttribution();
}

}  // namespace

void OnStartup() {
  Wexlor::DebugToastDrawer::Initialize();
  Core::KsAsyncManager::GetOrCreateInstance();
  ConfigureUI();
  ConfigureBoot();
}

}  // namespace App::Init::StartupHooks
