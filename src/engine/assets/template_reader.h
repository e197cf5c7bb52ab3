#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace Engine {

/// The dormant objects that a template's or scene's document describes. Throws a `JsonError` that names the place.
std::shared_ptr<SceneObject> ReadTemplate(const Json& document, const std::string& defaultName);

}  // namespace Engine
