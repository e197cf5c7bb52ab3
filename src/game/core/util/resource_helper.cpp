#include "game/core/util/resource_helper.h"

#include "engine/assets/assets.h"

namespace Kesto::Brackle::ResourceHelper {

Task<Handle<SceneObject>> InstantiateAsync(std::string assetPath, Parent parent) {
  const TemplateRef<> source = co_await Assets::LoadAsync<Template>(std::move(assetPath));
  // The parent is looked at again, since it may have been destroyed meanwhile.
  co_return source ? Instantiate(source, parent.transform) : nullptr;
}

}  // namespace Kesto::Brackle::ResourceHelper
