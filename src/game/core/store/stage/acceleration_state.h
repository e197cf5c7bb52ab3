#pragma once

#include "engine/core/math.h"
#include "game/core/store/state.h"

namespace Kesto::Brackle::inline Store {

/// The device's acceleration in this frame and the last.
class AccelerationState final : public State, public IInStageState {
 public:
  static void Describe(TypeBuilder<AccelerationState>& type) { type.Base<State>().Implements<IInStageState>(); }

  Vector3 Current() const { return _current; }
  Vector3 Previous() const { return _previous; }
  Vector3 Diff() const { return _current - _previous; }

  void Update();

 private:
  Vector3 _current{0};
  Vector3 _previous{0};
};

}  // namespace Kesto::Brackle::inline Store
