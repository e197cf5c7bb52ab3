/*
 * Makes the flames at the first update that finds the target burning and destroys them when it no
 * longer burns, with a null handle standing for no flames.
 */
#include "game/play/shots/burning_effect.h"

#include "game/core/config/in_game_resource_config.h"
#include "game/core/context/game_context.h"
#include "game/core/util/resource_helper.h"

namespace Kesto::Brackle {

void BurningEffect::Update(const GameContext& context, bool isBurning, const Component& parent) {
  if (!isBurning) return Destroy(std::exchange(_flames, nullptr));
  if (!_flames)
    _flames = ResourceHelper::Instantiate(context.GetConfig<InGameResourceConfig>()->BurningEffect(), parent);
}

}  // namespace Kesto::Brackle
