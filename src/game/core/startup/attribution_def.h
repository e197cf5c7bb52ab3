#pragma once

#include <string>

#include "app/attribution/ks_attribution_config.h"

/// The attribution service's credentials. They are settings of the build, which scrambles them while it compiles.
namespace Kesto::Brackle::AttributionDef {

std::string GetAppToken();
Attribution::KsAttributionSecret GetAppSecret();

}  // namespace Kesto::Brackle::AttributionDef
