#pragma once

#include "game/core/store/state.h"

namespace Kesto::Brackle::inline Store {

/// The game clock: seconds since the stage was prepared, by frames and by physics steps.
class TimeState final : public InStageState {
 public:
  float Now() const { return _now; }
  float Delta() const { return _delta; }
  float FixedNow() const { return _fixedNow; }
  float FixedDelta() const { return _fixedDelta; }

  void UpdateTime(float delta) {
    _now += delta;
    _delta = delta;
  }

  void UpdateFixedTime(float delta) {
    _fixedNow += delta;
    _fixedDelta = delta;
  }

 private:
  float _now = 0;
  float _delta = 0;
  float _fixedNow = 0;
  float _fixedDelta = 0;
};

}  // namespace Kesto::Brackle::inline Store
