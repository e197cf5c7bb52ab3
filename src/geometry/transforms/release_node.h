#pragma once

#include "engine/scene/scene_object.h"
#include "framework/entities/qn_template_pool.h"

namespace Quarn::Core::Detail {

/// Returns a live node to the template pool, or destroys its object, and empties the handle.
inline void ReleaseNode(Engine::Handle<Engine::Transform>& node, bool isPooled) {
  if (!node) return;
  if (isPooled) {
    QnTemplatePool::Return(node);
  } else {
    Engine::Destroy(node->Owner());
  }
  node = nullptr;
}

}  // namespace Quarn::Core::Detail
