/*
 * Moves the last reading to `_previous` as the new one is stored, once per call.
 */
#include "game/core/store/stage/acceleration_state.h"

#include "engine/platform/application.h"

namespace Kesto::Brackle::inline Store {

void AccelerationState::Update() { _previous = std::exchange(_current, Application::GetHost().Acceleration()); }

}  // namespace Kesto::Brackle::inline Store
