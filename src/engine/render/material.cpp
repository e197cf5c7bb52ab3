#include "engine/render/material.h"

namespace Engine {

void Describe(TypeBuilder<BlendOperation>& type) {
  using enum BlendOperation;
  type.Values({{"Add", Add}, {"Subtract", Subtract}, {"ReverseSubtract", ReverseSubtract}, {"Min", Min}, {"Max", Max}});
}

void Describe(TypeBuilder<BlendFactor>& type) {
  using enum BlendFactor;
  type.Values({{"Zero", Zero},
               {"One", One},
               {"DstColor", DstColor},
               {"SrcColor", SrcColor},
               {"OneMinusDstColor", OneMinusDstColor},
               {"SrcAlpha", SrcAlpha},
               {"OneMinusSrcColor", OneMinusSrcColor},
               {"DstAlpha", DstAlpha},
               {"OneMinusDstAlpha", OneMinusDstAlpha},
               {"SrcAlphaSaturate", SrcAlphaSaturate},
               {"OneMinusSrcAlpha", OneMinusSrcAlpha}});
}

void Describe(TypeBuilder<CullMode>& type) {
  type.Values({{"Off", CullMode::Off}, {"Front", CullMode::Front}, {"Back", CullMode::Back}});
}

void Describe(TypeBuilder<Comparison>& type) {
  using enum Comparison;
  type.Values({{"Disabled", Disabled},
               {"Never", Never},
               {"Less", Less},
               {"Equal", Equal},
               {"LessEqual", LessEqual},
               {"Greater", Greater},
               {"NotEqual", NotEqual},
               {"GreaterEqual", GreaterEqual},
               {"Always", Always}});
}

void Describe(TypeBuilder<StencilOperation>& type) {
  using enum StencilOperation;
  type.Values({{"Keep", Keep}, {"Zero", Zero}, {"Replace", Replace}});
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>().Field("shader", &Material::_shader).Field("renderQueue", &Material::_renderQueue);
}

void Material::SetKeyword(const std::string& keyword, bool isEnabled) {
  std::erase(_keywords, keyword);
  if (isEnabled) _keywords.insert(std::ranges::lower_bound(_keywords, keyword), keyword);
}

void Material::CopyPropertiesFrom(const Material& other) {
  _properties = other._properties;
  _keywords = other._keywords;
  _renderQueue = other._renderQueue;
}

}  // namespace Engine
