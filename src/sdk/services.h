#pragma once

#include <memory>

#include "sdk/attribution_service.h"
#include "sdk/cloud_service.h"

/// The outside services of this run: the local ones, unless others are installed before their first use.
namespace Sdk {

CloudService& Cloud();
AttributionService& Attribution();

void Install(std::unique_ptr<CloudService> service);
void Install(std::unique_ptr<AttributionService> service);

}  // namespace Sdk
