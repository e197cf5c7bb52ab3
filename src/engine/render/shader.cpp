#include "engine/render/shader.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/assets/assets.h"

namespace Engine {

constexpr std::string_view ShaderFolder = "Shaders/";
constexpr std::string_view IncludeOpening = "#include \"";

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

std::string_view Shader::IncludedBy(std::string_view line) {
  line.remove_prefix(IncludeOpening.size());
  const std::string_view name = line.substr(0, line.find('"'));
  const auto included = Find(name);
  if (!included) throw FormatError(fmt::format("expected a shader named \"{}\" to include", name));
  return included->_source;
}

void Shader::Load(std::string_view contents) {
  std::string source;
  while (!contents.empty()) {
    const std::string_view line = contents.substr(0, std::min(contents.find('\n'), contents.size() - 1) + 1);
    contents.remove_prefix(line.size());
    source += line.starts_with(IncludeOpening) ? IncludedBy(line) : line;
  }
  _source = std::move(source);
  if (ResourcePath().starts_with(ShaderFolder)) SetName(ResourcePath().substr(ShaderFolder.size()));
}

Handle<ShaderVariants> ShaderVariants::Find() {
  return Assets::Load<ShaderVariants>(std::string(ShaderFolder).append("Variants"));
}

bool ShaderVariants::Contains(const Shader& shader, std::span<const std::string> keywords) const {
  return std::ranges::any_of(_variants, [&](const Variant& variant) {
    return variant.shader && variant.shader->InstanceId() == shader.InstanceId() &&
           std::ranges::is_permutation(variant.keywords, keywords);
  });
}

}  // namespace Engine
