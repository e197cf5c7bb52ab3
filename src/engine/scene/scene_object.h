#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

struct Scene;

/// Whether a search also looks at objects that are not active in the hierarchy. It always looks at the one it starts
/// on.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene or a template: a name, a transform, components and children, all of which it owns.
class SceneObject final : public Object {
 public:
  static void Describe(TypeBuilder<SceneObject>& type) { type.Base<Object>(); }

  /// A new active object under `parent`, or at the root of the current scene.
  template <std::derived_from<Transform> TransformType = Transform>
  static SceneObject& Create(std::string name, const Handle<Transform>& parent = nullptr) {
    return Place(CreateDormant(std::move(name), TypeOf<TransformType>()), parent);
  }

  /// An object of no scene, which gets no callbacks: what templates are made of.
  static std::shared_ptr<SceneObject> CreateDormant(std::string name, const Type& transformType);

  /// A dormant copy of this object and all below it. References among them point into the copy.
  std::shared_ptr<SceneObject> CopyDormant() const;

  /// Makes a dormant root the last child of `parent`, or a root of the current scene, keeping its local placement.
  static SceneObject& Place(std::shared_ptr<SceneObject> object, const Handle<Transform>& parent);

  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  /// From 0 to 31.
  void SetLayer(int layer);

  /// The object's own flag.
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

  /// Lets a root, and all below it, survive scene loads.
  void MakePersistent();

  Transform& GetTransform() const { return Require(_transform); }
  Handle<SceneObject> Parent() const { return _parent; }
  /// Valid until the hierarchy next changes.
  std::span<const std::shared_ptr<SceneObject>> Children() const { return _children; }
  /// Follows a path of child names; "." stays and ".." goes up.
  Handle<SceneObject> Find(std::string_view path);
  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);

  /// Changes when, here or below, an object is added, removed or reordered, or a component starts or stops being
  /// active.
  uint32_t StructureVersion() const { return _structureVersion; }

  /// The transform comes first. Valid until a component is next added or destroyed.
  std::span<const std::shared_ptr<Component>> Components() const { return _components; }

  Component& AddComponent(const Type& type);

  template <std::derived_from<Component> T>
  T& AddComponent() {
    TypeOf<T>();
    return static_cast<T&>(AddComponent(std::make_shared<T>()));
  }

  // `T` may be a base or an interface. Searches go depth first, an object before its children.

  template <class T>
  Handle<T> GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> found;
    AppendComponents(found);
    return found;
  }

  template <class T>
  void AppendComponents(std::vector<Handle<T>>& found) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  template <class T>
  Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    Handle<T> found = GetComponent<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
      if ((*child)->IsSeenBy(search)) found = (*child)->GetComponentInChildren<T>(search);
    }
    return found;
  }

  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Handle<T>> found;
    AppendComponentsInChildren(found, search);
    return found;
  }

  template <class T>
  void AppendComponentsInChildren(std::vector<Handle<T>>& found, Search search = Search::ActiveOnly) const {
    AppendComponents(found);
    for (const auto& child : _children) {
      if (child->IsSeenBy(search)) child->AppendComponentsInChildren(found, search);
    }
  }

  template <class T>
  Handle<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
    Handle<T> found = GetComponent<T>();
    for (const SceneObject* above = _parent; !found && above; above = above->_parent) {
      if (above->IsSeenBy(search)) found = above->GetComponent<T>();
    }
    return found;
  }

  /// Calls every component's receiver of that name (see `TypeBuilder::Receiver`), and tells whether there was one.
  bool SendMessage(std::string_view message, const std::any& value = {});

  bool IsSeenBy(Search search) const { return _isActiveInHierarchy || search == Search::IncludeInactive; }

 private:
  friend class Component;
  friend class Transform;
  friend struct Scene;

  SceneObject() = default;

  Component& AddComponent(std::shared_ptr<Component> component);
  void RemoveComponent(const Component& component);
  std::shared_ptr<SceneObject> CopyStructure(ObjectMap& copies) const;
  void CopyFieldsTo(const ObjectMap& copies) const;

  std::vector<std::shared_ptr<SceneObject>>* Siblings() const;
  std::shared_ptr<SceneObject> Unlink();
  void Link(SceneObject* parent, Scene* scene);
  void MoveTo(SceneObject* parent);
  void NotifyMoved();
  void SetScene(Scene* scene);
  void MarkStructureChanged();

  void RefreshActivation();
  void RefreshActiveFlags(std::vector<Component*>& affected);
  static void NotifyActivation(std::span<Component* const> components);
  void DestroyNow() override;
  void NotifyDestroyed();
  void Kill();

  std::string _name;
  std::string _tag;
  int _layer = 0;
  uint32_t _structureVersion = 0;
  bool _isActive = true;
  bool _isActiveInHierarchy = false;
  bool _isBeingDestroyed = false;
  Scene* _scene = nullptr;
  SceneObject* _parent = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::shared_ptr<Component>> _components;
  std::vector<std::shared_ptr<SceneObject>> _children;
};

/// A live copy of a template's root, or of any other object, with its placement taken as local to `parent`.
SceneObject& Instantiate(const SceneObject& original, const Handle<Transform>& parent = nullptr);

}  // namespace Engine
