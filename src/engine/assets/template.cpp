/*
 * Loads a template's tree and checks references to templates. `_root` is set only when the whole
 * tree has been read, which is what `IsComplete` reports.
 */
#include "engine/assets/template.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/template_reader.h"
#include "engine/core/type_table.h"

namespace Engine {

void Template::Load(std::string_view contents) { _root = ReadTemplate(Json::Parse(contents), Name()); }

Handle<Template> Detail::ReadTemplateRef(const Type& pointerType, const JsonReader& json) {
  Handle<Template> source;
  Codec<Handle<Template>>::Read(source, json);
  const std::string_view name = std::string_view(pointerType.Name()).substr(0, pointerType.Name().size() - 1);
  const Type* wanted = TypeTables::Find(name, TypeOf<Component>());
  const auto isWanted = [wanted](const auto& component) { return wanted->IsAssignableFrom(component->GetType()); };
  // The check is skipped for a name that is no known component type, and for a template still
  // being read, which has no root to look at yet.
  if (wanted && source && source->IsComplete() && std::ranges::none_of(source->Root().Components(), isWanted)) {
    json.Fail(fmt::format("expected a template with a {} at its root", name));
  }
  return source;
}

}  // namespace Engine
