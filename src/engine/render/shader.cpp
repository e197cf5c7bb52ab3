#include "engine/render/shader.h"

#include <map>

#include "engine/assets/assets.h"

namespace Engine {

constexpr std::string_view ShaderFolder = "Shaders/";

PropertyId::PropertyId(std::string_view name) {
  // Ids are kept in static constants, so the numbering outlasts a restart.
  static std::map<std::string, int, std::less<>> numbers;
  auto known = numbers.find(name);
  if (known == numbers.end()) known = numbers.emplace(name, numbers.size()).first;
  _number = known->second;
}

Handle<Shader> Shader::Find(std::string_view name) {
  return Assets::Load<Shader>(std::string(ShaderFolder).append(name));
}

void Shader::Load(std::string_view contents) {
  _source = contents;
  if (ResourcePath().starts_with(ShaderFolder)) SetName(ResourcePath().substr(ShaderFolder.size()));
}

}  // namespace Engine
