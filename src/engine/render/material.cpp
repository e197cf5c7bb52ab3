/*
 * Keeps a material's keywords sorted and free of duplicates, so equal sets give equal lists
 * whatever order they were set in.
 */
#include "engine/render/material.h"

namespace Engine {

void Describe(TypeBuilder<CullMode>& type) {
  type.Values({{"Off", CullMode::Off}, {"Front", CullMode::Front}, {"Back", CullMode::Back}});
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>().Field("shader", &Material::_shader).Field("renderQueue", &Material::_renderQueue);
}

void Material::SetKeyword(const std::string& keyword, bool isEnabled) {
  // Erasing first keeps a keyword that is enabled twice from appearing twice.
  std::erase(_keywords, keyword);
  if (isEnabled) _keywords.insert(std::ranges::lower_bound(_keywords, keyword), keyword);
}

// The shader is not copied.
void Material::CopyPropertiesFrom(const Material& other) {
  _properties = other._properties;
  _keywords = other._keywords;
  _renderQueue = other._renderQueue;
}

}  // namespace Engine
