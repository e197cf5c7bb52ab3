#pragma once

#include "engine/assets/assets.h"
#include "engine/core/json_records.h"
#include "game/core/game_core_test.h"
#include "game/core/store/stage/time_state.h"

namespace Kesto::Brackle {

/// A test of states, with a game clock.
class StoreTest : public GameCoreTest {
 protected:
  /// A configuration that lasts until the program closes.
  template <class TConfig>
  static const TConfig& ConfigOf(std::string_view json) {
    TConfig& config = Assets::Create<TConfig>();
    OverwriteFromJson(json, config);
    return config;
  }

  void AdvanceTo(float now) const { time->UpdateTime(now - time->Now()); }

  StateRef<TimeState> time = Context().EmplaceState<TimeState>();
};

}  // namespace Kesto::Brackle
