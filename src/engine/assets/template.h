#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A dormant tree of objects, to be copied into scenes. docs/assets.md has the form of its file.
class Template final : public Asset {
 public:
  static void Describe(TypeBuilder<Template>& type) { type.Base<Asset>(); }

  SceneObject& Root() const { return Require(_root); }

  /// False only while its own file is being read.
  bool IsComplete() const { return _root != nullptr; }

 private:
  void Load(std::string_view contents) override;

  std::shared_ptr<SceneObject> _root;
};

namespace Detail {
/// `pointerType` describes a pointer to the component that the root must have.
Handle<Template> ReadTemplateRef(const Type& pointerType, const JsonReader& json);
}  // namespace Detail

/// A stored reference to a template whose root has a `T`. `T` may be incomplete where the reference is only held, read
/// or described, so a lower layer can hold a higher one's template.
template <class T = SceneObject>
class TemplateRef {
 public:
  TemplateRef() = default;
  TemplateRef(Handle<Template> source) : _template(std::move(source)) {}

  explicit operator bool() const { return static_cast<bool>(_template); }
  const Handle<Template>& Source() const { return _template; }
  SceneObject& Root() const { return _template->Root(); }

  /// The template's own dormant `T`, to read its authored values from.
  T* operator->() const { return &*Pick(Root()); }

  Handle<T> Instantiate(const Handle<Transform>& parent = nullptr) const {
    return Pick(Engine::Instantiate(Root(), parent));
  }

  bool operator==(const TemplateRef&) const = default;

 private:
  static Handle<T> Pick(SceneObject& root) {
    if constexpr (std::same_as<T, SceneObject>) {
      return root;
    } else {
      return root.GetComponent<T>();
    }
  }

  Handle<Template> _template;
};

/// Written as the template's resource path.
template <class T>
struct Codec<TemplateRef<T>> {
  static void Read(TemplateRef<T>& value, const JsonReader& json) {
    value = Detail::ReadTemplateRef(TypeOf<T*>(), json);
  }
  static Json Write(const TemplateRef<T>& value) { return Detail::WriteReference(value.Source().Get()); }
};

}  // namespace Engine
