#pragma once

#include "app/async/ks_async.h"
#include "engine/core/process_state.h"

namespace Kesto::Core {

/// Optional work that start-up code hooks into the boot scene and the consent actions.
struct KsAppCallbacks {
  AsyncWork OnAppInitializeOnce;
  AsyncWork OnAppInitialize;
  /// A failure of either of these two is dropped.
  AsyncWork OnConsentPolicy;
  AsyncWork OnOptOut;

  static KsAppCallbacks& Current() { return ProcessState<KsAppCallbacks>(); }
};

}  // namespace Kesto::Core
