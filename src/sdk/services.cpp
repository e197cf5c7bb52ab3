/*
 * Hands out the program's cloud and attribution services, and makes the local one when a service
 * is asked for and none is installed. To use another, install it before the first request, so that
 * the local one is never made.
 */
#include "sdk/services.h"

#include "engine/core/process_state.h"
#include "sdk/local/local_attribution.h"
#include "sdk/local/local_cloud.h"

namespace Sdk {
namespace {

struct Services {
  std::unique_ptr<CloudService> cloud;
  std::unique_ptr<AttributionService> attribution;
};

Services& Installed() { return Engine::ProcessState<Services>(); }

}  // namespace

CloudService& Cloud() {
  if (!Installed().cloud) Install(std::make_unique<LocalCloud>());
  return *Installed().cloud;
}

AttributionService& Attribution() {
  if (!Installed().attribution) Install(std::make_unique<LocalAttribution>());
  return *Installed().attribution;
}

// Destroys the service held before, so a reference from an earlier `Cloud()` must not be used
// afterwards. After installing null, the next request makes a local service.
void Install(std::unique_ptr<CloudService> service) { Installed().cloud = std::move(service); }
void Install(std::unique_ptr<AttributionService> service) { Installed().attribution = std::move(service); }

}  // namespace Sdk
