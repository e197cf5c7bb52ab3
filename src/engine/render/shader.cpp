/*
 * Turns shader text into source with its includes and switches expanded, and maps switches between
 * names, bits and compiler defines. `Load` fills `_switches` and `_switchIds` in step, so an index
 * in either list is also the bit in a `SwitchSet`; the other methods rely on that order.
 * `ShaderVariants` uses the same mapping to compare listed programs with the one about to be
 * drawn.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/render/property_block.h"

namespace Engine {

constexpr std::string_view ShaderFolder = "Shaders/";
constexpr std::string_view IncludeOpening = "#include \"";
constexpr std::string_view SwitchOpening = "SWITCH(";
constexpr std::string_view SwitchSuffix = "_IS_ON";
// One bit for each switch, which is 32 for a `uint32_t`, and keeps every shift by an index within
// the type's width.
constexpr size_t MostSwitches = std::numeric_limits<Shader::SwitchSet>::digits;

PropertyId::PropertyId(std::string_view name) {
  // Ids are kept in static constants, so the numbering outlasts a restart.
  static std::map<std::string, int, std::less<>> numbers;
  auto known = numbers.find(name);
  // The size is read before the insertion, so the first name gets 0, the second 1, and a known
  // name keeps its number.
  if (known == numbers.end()) known = numbers.emplace(name, numbers.size()).first;
  _number = known->second;
}

Handle<Shader> Shader::Find(std::string_view name) {
  return Assets::Load<Shader>(std::string(ShaderFolder).append(name));
}

const Shader& Shader::IncludedBy(std::string_view line) {
  line.remove_prefix(IncludeOpening.size());
  const std::string_view name = line.substr(0, line.find('"'));
  const auto included = Find(name);
  if (!included) throw FormatError(fmt::format("expected a shader named \"{}\" to include", name));
  return *included;
}

void Shader::AddSwitch(std::string_view name) {
  if (std::ranges::find(_switches, name) != _switches.end()) return;
  if (_switches.size() == MostSwitches) {
    throw FormatError(fmt::format("expected at most {} switches in a shader, not \"{}\" as well", MostSwitches, name));
  }
  _switches.emplace_back(name);
  _switchIds.emplace_back(name);
}

void Shader::Load(std::string_view contents) {
  std::string source;
  _switches.clear();
  _switchIds.clear();
  while (!contents.empty()) {
    // The line keeps its newline. For "ab\ncd" the first pass takes min(2, 4) + 1 = 3 characters;
    // then nothing is found in "cd", and min(npos, 1) + 1 takes the remaining 2.
    const std::string_view line = contents.substr(0, std::min(contents.find('\n'), contents.size() - 1) + 1);
    contents.remove_prefix(line.size());
    if (line.starts_with(IncludeOpening)) {
      const Shader& included = IncludedBy(line);
      // The included source was expanded by its own `Load`, so it is not parsed again; only its
      // switches' names have to be merged here.
      source += included._source;
      for (const std::string& name : included._switches) AddSwitch(name);
    } else if (line.starts_with(SwitchOpening)) {
      const size_t closing = line.find(')');
      const std::string_view name = line.substr(SwitchOpening.size(), closing - SwitchOpening.size());
      const auto isOfName = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
      };
      if (closing == std::string_view::npos || name.empty() || !std::ranges::all_of(name, isOfName)) {
        throw FormatError(
            fmt::format("expected a switch's name in parentheses, not \"{}\"", line.substr(0, line.find('\n'))));
      }
      AddSwitch(name);
      // `SWITCH(FOG);` becomes `const int FOG = FOG_IS_ON;`, and `Defines` supplies the value of
      // `FOG_IS_ON` for each program.
      source += fmt::format("const int {0} = {0}{1};\n", name, SwitchSuffix);
    } else {
      source += line;
    }
  }
  _source = std::move(source);
  if (ResourcePath().starts_with(ShaderFolder)) SetName(ResourcePath().substr(ShaderFolder.size()));
}

std::optional<Shader::SwitchSet> Shader::SwitchesNamed(std::span<const std::string> names) const {
  SwitchSet on = 0;
  for (const std::string& name : names) {
    const auto found = std::ranges::find(_switches, name);
    // One unknown name empties the whole result, so that a misspelt switch is not mistaken for one
    // that is off.
    if (found == _switches.end()) return std::nullopt;
    on |= SwitchSet{1} << (found - _switches.begin());
  }
  return on;
}

Shader::SwitchSet Shader::SwitchesOn(const PropertyBlock& properties, const PropertyBlock* overrides) const {
  SwitchSet on = 0;
  for (size_t index = 0; index < _switchIds.size(); ++index) {
    const float* value = overrides ? overrides->Find<float>(_switchIds[index]) : nullptr;
    // Reached only if the overrides hold no float for the switch. An override of 0 is found, so it
    // turns off a switch that the properties set to 1.
    if (!value) value = properties.Find<float>(_switchIds[index]);
    if (value && SaturatingCast(*value) != 0) on |= SwitchSet{1} << index;
  }
  return on;
}

std::vector<std::string> Shader::NamesOf(SwitchSet on) const {
  std::vector<std::string> names;
  for (size_t index = 0; index < _switches.size(); ++index) {
    if (on >> index & 1) names.push_back(_switches[index]);
  }
  return names;
}

std::vector<std::string> Shader::Defines(std::span<const std::string> keywords, SwitchSet on) const {
  std::vector<std::string> defines(keywords.begin(), keywords.end());
  for (size_t index = 0; index < _switches.size(); ++index) {
    // Switches that are off are defined too, as 0, because the source refers to the constant of
    // each one. With `on` 2, the first gets 0 and the second 1.
    defines.push_back(fmt::format("{}{} {}", _switches[index], SwitchSuffix, on >> index & 1));
  }
  return defines;
}

Handle<ShaderVariants> ShaderVariants::Find() {
  return Assets::Load<ShaderVariants>(std::string(ShaderFolder).append("Variants"));
}

bool ShaderVariants::Contains(const Shader& shader, std::span<const std::string> keywords, Shader::SwitchSet on) const {
  return std::ranges::any_of(_variants, [&](const Variant& variant) {
    return variant.shader && variant.shader->InstanceId() == shader.InstanceId() &&
           std::ranges::is_permutation(variant.keywords, keywords) && shader.SwitchesNamed(variant.switches) == on;
  });
}

}  // namespace Engine
