/*
 * Builds the table of this layer's three component types on the first call and returns that same
 * table from then on.
 */
#include "geometry/geometry_types.h"

#include "geometry/cameras/qn_billboard_component.h"
#include "geometry/cameras/qn_multiple_target_camera_component.h"
#include "geometry/cameras/qn_tps_camera_component.h"

namespace Quarn::Game {

const Engine::TypeTable& GeometryTypes() {
  static const auto table =
      Engine::TypeTable::Of<QnBillboardComponent, QnMultipleTargetCameraComponent, QnTpsCameraComponent>("Quarn.Game");
  return table;
}

}  // namespace Quarn::Game
