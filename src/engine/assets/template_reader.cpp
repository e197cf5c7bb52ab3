/*
 * Builds a dormant tree of objects from a template's JSON in two passes. `ReadObject` and
 * `ReadMember` call each other down the tree, creating objects and components and setting names,
 * layers and transforms at once. Component fields wait in `_unread` until the tree stands, and
 * `Read` then fills them. An error on the way abandons the whole tree.
 */
#include "engine/assets/template_reader.h"

#include <fmt/core.h>

#include "engine/assets/layers.h"
#include "engine/assets/template.h"
#include "engine/core/type_table.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

/// Builds every object first and reads the components' fields afterwards, so that a field can refer to any object.
class TemplateReader {
 public:
  std::shared_ptr<SceneObject> Read(const JsonReader& json, const std::string& defaultName) {
    auto root = ReadObject(json);
    // A root that is itself a placed copy also takes the default name here, unless the file names
    // it.
    if (!json.Find("name")) root->SetName(defaultName);
    for (const auto& [component, fields] : _unread) {
      // The context lets references in the fields be resolved: relative paths start from the
      // component's owner, absolute ones from the new root.
      ReadFields(component->GetType(), MostDerived(*component),
                 fields.WithContext({.isStrict = true, .holder = &component->Owner(), .root = root.get()}));
    }
    return root;
  }

 private:
  std::shared_ptr<SceneObject> ReadObject(const JsonReader& json) {
    const auto placed = json.Find("template");
    // The copy or new object must come first, because the other members change it. The kind of
    // transform is also settled here: "rect" asks for a `RectTransform` on a new object, while a
    // placed one keeps what its template has.
    auto object =
        placed ? CopyTemplate(*placed)
               : SceneObject::CreateDormant("", json.Find("rect") ? TypeOf<RectTransform>() : TypeOf<Transform>());
    for (const auto& [key, value] : json.Members()) {
      if (key != "template") ReadMember(*object, key, value);
    }
    return object;
  }

  static std::shared_ptr<SceneObject> CopyTemplate(const JsonReader& path) {
    if (!path.IsString()) path.Fail("expected a template's resource path");
    Handle<Template> source;
    Codec<Handle<Template>>::Read(source, path);
    // The library knows a template before its root is set, so one without a root is still being
    // read further up. This happens when A places A, or A places B and B places A.
    if (!source->IsComplete()) path.Fail(fmt::format("the template \"{}\" contains itself", path.String()));
    // The template is shared, so members and overrides must change a copy of it.
    return source->Root().CopyDormant();
  }

  void ReadMember(SceneObject& object, std::string_view key, const JsonReader& value) {
    if (key == "name") {
      object.SetName(value.String());
    } else if (key == "active") {
      object.SetActive(value.Bool());
    } else if (key == "tag") {
      object.SetTag(value.String());
    } else if (key == "layer") {
      object.SetLayer(Layers::Read(value));
    } else if (key == "position" || key == "angle" || key == "tilt" || key == "scale") {
      ReadTransformField(object.GetTransform(), key, value);
    } else if (key == "rect") {
      ReadRect(object, value);
    } else if (key == "components") {
      for (const auto& [name, fields] : value.Members())
        _unread.push_back({&ComponentFor(object, name, fields), fields});
    } else if (key == "children") {
      for (const JsonReader& child : value.Elements()) SceneObject::Place(ReadObject(child), object.GetTransform());
    } else if (key == "overrides") {
      // Overrides go through `ReadMember` like an object's own members, so they can also add
      // components and children to an object inside the copy.
      for (const auto& [path, changes] : value.Members()) ReadOverride(object.Find(path), changes);
    } else {
      value.Fail(
          "expected name, template, active, tag, layer, position, angle, tilt, scale, rect, components, "
          "children or overrides");
    }
  }

  void ReadOverride(const Handle<SceneObject>& target, const JsonReader& changes) {
    if (!target) changes.Fail("expected the path of an object in the placed template");
    for (const auto& [key, value] : changes.Members()) ReadMember(*target, key, value);
  }

  static void ReadRect(SceneObject& object, const JsonReader& json) {
    const auto rect = object.GetComponent<RectTransform>();
    if (!rect) json.Fail("expected the placed object to have a rect of its own");
    for (const auto& [name, value] : json.Members()) {
      // "anchor" is short for both corners: the value is read into `anchorMin` here and into
      // `anchorMax` below.
      if (name == "anchor") ReadTransformField(*rect, "anchorMin", value);
      ReadTransformField(*rect, name == "anchor" ? "anchorMax" : name, value);
    }
  }

  static void ReadTransformField(Transform& transform, std::string_view name, const JsonReader& value) {
    const Type& type = transform.GetType();
    const Field* field = type.FindField(name);
    if (!field) value.Fail("expected anchor, anchorMin, anchorMax, pivot, size or position");
    field->read(type.AddressOf(*field, MostDerived(transform)), value);
    type.AfterLoad(MostDerived(transform));
  }

  /// The component that a key such as "BoxCollider" or "BoxCollider#2" names, added if the object lacks it.
  static Component& ComponentFor(SceneObject& object, std::string_view key, const JsonReader& place) {
    const size_t mark = key.find('#');
    // A key without a number means the first: "BoxCollider" is the same as "BoxCollider#1".
    const std::string_view number = mark == std::string_view::npos ? "1" : key.substr(mark + 1);
    const Type* type = TypeTables::Find(key.substr(0, mark), TypeOf<Component>());
    // Transforms are refused because an object gets its own when it is created.
    if (!type || !type->CanConstruct() || TypeOf<Transform>().IsAssignableFrom(*type)) {
      place.Fail("expected the name of a component type");
    }
    int ordinal = 1;
    for (const auto& component : object.Components()) {
      // Only components of exactly this type raise the ordinal. With two present, "#2" finds the
      // second, and "#3" finds none but equals the final ordinal, so a third is added; "#5" fails.
      // Numbers are compared as text, so "#02" matches nothing.
      if (component->GetType() == *type && number == std::to_string(ordinal++)) return *component;
    }
    if (number != std::to_string(ordinal)) place.Fail(fmt::format("expected a number from 1 to {} after #", ordinal));
    return object.AddComponent(*type);
  }

  // The pointers do not own: the components live in the tree that `Read` holds. An override can
  // queue a component a second time, and its fields are then read after the earlier ones.
  std::vector<std::pair<Component*, JsonReader>> _unread;
};

}  // namespace

std::shared_ptr<SceneObject> ReadTemplate(const Json& document, const std::string& defaultName) {
  return TemplateReader().Read(JsonReader(document, {.isStrict = true}), defaultName);
}

}  // namespace Engine
