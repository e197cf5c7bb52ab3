/*
 * Hides the gimmick when it is broken and detaches it after `defeatedDelay` seconds.
 */
#include "game/play/gimmicks/breakable_gimmick.h"

#include "engine/tasks/waits.h"

namespace Kesto::Brackle {

void BreakableGimmick::Describe(TypeBuilder<BreakableGimmick>& type) {
  type.Base<DamageTargetGimmick>()
      .Field("hitStopSeconds", &BreakableGimmick::hitStopSeconds)
      .Field("defeatedDelay", &BreakableGimmick::defeatedDelay);
}

Task<> BreakableGimmick::DetachAfterDelay() {
  SetActive(false);
  // The wait takes the destroy token, so destroying the object in the meantime cancels it.
  co_await Delay(WholeMilliseconds(defeatedDelay), DestroyToken());
  co_await DetachAsync();
}

}  // namespace Kesto::Brackle
