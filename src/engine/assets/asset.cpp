/*
 * Fills assets from strict JSON and, when one is destroyed, has the library let go of it last.
 */
#include "engine/assets/asset.h"

#include "engine/assets/asset_library.h"

namespace Engine {

void Asset::Load(std::string_view contents) {
  ReadFields(GetType(), MostDerived(*this), JsonReader(Json::Parse(contents), {.isStrict = true}));
}

void Asset::DestroyNow() {
  Object::DestroyNow();
  AssetLibrary::Current().Remove(*this);
}

}  // namespace Engine
