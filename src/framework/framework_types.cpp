/*
 * Builds one type table of four framework classes on the first call and returns that same table
 * thereafter.
 */
#include "framework/framework_types.h"

#include "framework/entities/qn_entity_manager.h"
#include "framework/entities/qn_hud_component.h"

namespace Quarn::Core {

const Engine::TypeTable& FrameworkTypes() {
  static const auto table = Engine::TypeTable::Of<QnBehaviour, QnEntity, QnEntityManager, QnHudComponent>("Quarn.Core");
  return table;
}

}  // namespace Quarn::Core
