/*
 * Tells the injector to build the remote config storage from a shared cloud service, matching the
 * constructor's parameter.
 */
#include "app/storage/ks_remote_config_storage.h"

#include "foundation/di/injection.h"

namespace Kesto::Core {

void KsRemoteConfigStorage::Describe(TypeBuilder<KsRemoteConfigStorage>& type) {
  type.Annotate(Wexlor::InjectAttribute::For<KsRemoteConfigStorage, std::shared_ptr<Cloud::KsCloud>>());
}

}  // namespace Kesto::Core
