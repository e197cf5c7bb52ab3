/*
 * Reads and writes references in JSON. One to an asset is a resource path or an object that
 * describes the asset in place; one to a scene object or component is a path in the tree being
 * read.
 */
#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/template.h"

namespace Engine {
namespace {

Asset& ReadAssetInPlace(const Type& type, const JsonReader& json) {
  const auto asset = ConstructAs<Asset>(ReadTypeName(type, json));
  // The library adopts the asset only after its fields are read, so one that fails here is simply
  // released.
  ReadFields(asset->GetType(), MostDerived(*asset), json);
  AssetLibrary::Current().Adopt(asset);
  return *asset;
}

Asset& ReadAsset(const Type& type, const JsonReader& json) {
  if (json.IsObject() && type != TypeOf<Template>()) return ReadAssetInPlace(type, json);
  Asset* asset = nullptr;
  try {
    asset = AssetLibrary::Current().Load(json.String(), type);
  } catch (const AssetError& error) {
    json.Fail(error.what());
  }
  if (!asset) json.Fail(fmt::format("expected a {} at \"{}\"", type.Name(), json.String()));
  return *asset;
}

}  // namespace

Object& Detail::ReadReference(const Type& type, bool (*accepts)(Object&), const JsonReader& json) {
  if (TypeOf<Asset>().IsAssignableFrom(type)) return ReadAsset(type, json);

  const std::string& path = json.String();
  // A leading slash searches from the root of the tree, any other path from the object that holds
  // the field.
  SceneObject* start = path.starts_with('/') ? json.Context().root : json.Context().holder;
  const Handle<SceneObject> object = start ? start->Find(path) : nullptr;
  if (!object) json.Fail(fmt::format("expected an object at \"{}\"", path));
  if (accepts(*object)) return *object;
  // The object itself did not fit, so its first component that does is taken.
  for (const auto& component : object->Components()) {
    if (accepts(*component)) return *component;
  }
  json.Fail(fmt::format("expected a {} on \"{}\"", type.Name(), path));
}

Json Detail::WriteReference(const Object* object) {
  const auto* asset = dynamic_cast<const Asset*>(object);
  // References to scene objects and to assets without a path are not kept: they are written as an
  // empty `Json`.
  return asset && !asset->ResourcePath().empty() ? Json(asset->ResourcePath()) : Json();
}

}  // namespace Engine
