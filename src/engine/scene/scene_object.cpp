/*
 * Keeps the tree of scene objects and carries activation, moves and destruction through it. An
 * object starts dormant, with no scene, and gets no callbacks until it is linked into one and its
 * activation is refreshed. Changes go in two stages: links and flags are set across the whole
 * subtree first, and callbacks run afterwards, so they see a finished tree. The list of siblings,
 * in the parent or the scene, owns the object, while `_parent`, `_transform` and `_scene` only
 * point.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/pooled_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/schedule.h"

namespace Engine {

std::shared_ptr<SceneObject> SceneObject::CreateDormant(std::string name, const Type& transformType) {
  std::shared_ptr<SceneObject> object(new SceneObject);
  object->_name = std::move(name);
  const auto transform = ConstructAs<Transform>(transformType);
  object->_transform = transform.get();
  // The one call that may add a transform, because the component list is still empty.
  object->AddComponent(transform);
  return object;
}

SceneObject::~SceneObject() {
  // Whoever still shares a part of a dormant object must find that part destroyed.
  if (IsAlive()) Kill();
}

// The structure is copied before any field, so that `copies` is complete when handles are
// translated. A handle to an object inside the original then points into the copy, even to a part
// that comes later in the tree; one to an object outside keeps its target.
std::shared_ptr<SceneObject> SceneObject::CopyDormant() const {
  ObjectMap copies;
  auto copy = CopyStructure(copies);
  CopyFieldsTo(copies);
  return copy;
}

std::shared_ptr<SceneObject> SceneObject::CopyStructure(ObjectMap& copies) const {
  auto copy = CreateDormant(_name, GetTransform().GetType());
  copy->_tag = _tag;
  copy->_layer = _layer;
  copy->_isActive = _isActive;
  copies.Add(*this, *copy);
  for (const auto& component : _components) {
    // `CreateDormant` has made the copy's transform already, and adding a second would throw, so
    // the existing one is mapped.
    copies.Add(*component,
               component.get() == _transform ? *copy->_transform : copy->AddComponent(component->GetType()));
  }
  for (const auto& child : _children) child->CopyStructure(copies)->Link(copy.get(), nullptr);
  return copy;
}

void SceneObject::CopyFieldsTo(const ObjectMap& copies) const {
  for (const auto& component : _components) {
    CopyFields(component->GetType(), MostDerived(*copies.Find(component.get())), MostDerived(*component), copies);
  }
  for (const auto& child : _children) child->CopyFieldsTo(copies);
}

SceneObject& SceneObject::Place(std::shared_ptr<SceneObject> object, const Handle<Transform>& parent) {
  // Having siblings means having a parent or a scene, so only a dormant root passes.
  if (object->Siblings()) throw InvalidOperationError(fmt::format("{} has been placed already.", object->Path()));
  // An empty parent handle, which includes one whose object was destroyed, makes the object a root
  // of the current scene. Below a dormant parent it stays dormant.
  object->Link(parent ? &parent->Owner() : nullptr, &Scene::Current());
  object->RefreshActivation();
  return *object;
}

SceneObject& Instantiate(const SceneObject& original, const Handle<Transform>& parent) {
  return SceneObject::Place(original.CopyDormant(), parent);
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw OutOfRangeError("A layer is a number from 0 to 31.");
  // Colliders look at their object again only when its transform has changed.
  if (std::exchange(_layer, layer) != layer && _transform) _transform->Invalidate();
}

void SceneObject::MakePersistent() {
  if (_parent || !_scene) throw InvalidOperationError(fmt::format("{} is not a root of a scene.", Path()));
  // Activation does not need a refresh, as the object goes from one scene to another and its flags
  // keep their values.
  Unlink()->Link(nullptr, &Scene::Persistent());
}

// Takes one step of the path and leaves the rest to the object it reached. "Body/Face" finds the
// child "Body", which then looks for "Face"; "../Gauge" goes to the parent first. An empty step
// stays where it is, ".." on a root gives an empty handle, and of children with the same name the
// first is found.
Handle<SceneObject> SceneObject::Find(std::string_view path) {
  const size_t slash = std::min(path.find('/'), path.size());
  const std::string_view step = path.substr(0, slash);
  SceneObject* next = step == ".." ? _parent : this;
  if (!step.empty() && step != "." && step != "..") {
    const auto child = std::ranges::find(_children, step, &SceneObject::_name);
    next = child == _children.end() ? nullptr : child->get();
  }
  return next && slash < path.size() ? next->Find(path.substr(slash + 1)) : next;
}

int SceneObject::SiblingIndex() const {
  const auto* siblings = Siblings();
  if (!siblings) return 0;
  return static_cast<int>(std::ranges::find(*siblings, this, &std::shared_ptr<SceneObject>::get) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings) return;
  const auto from = siblings->begin() + SiblingIndex();
  auto self = std::move(*from);
  siblings->erase(from);
  // The index is the final position, since the object has been taken out by now. Moving the first
  // of four to 2 leaves three, and inserting there makes it third. Values out of range go to the
  // nearest end.
  siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), std::move(self));
  MarkStructureChanged();
}

Component& SceneObject::AddComponent(const Type& type) { return AddComponent(ConstructAs<Component>(type)); }

// On an active object `OnCreated` and, if enabled, `OnActivated` run before this returns. On a
// dormant or inactive one they wait for the activation. The reference survives a callback that
// adds more components, because the list holds pointers.
Component& SceneObject::AddComponent(std::shared_ptr<Component> component) {
  if (!IsAlive()) ThrowMissingReference();
  if (!_components.empty() && dynamic_cast<Transform*>(component.get())) {
    throw InvalidOperationError("An object gets its transform when it is created.");
  }
  Component& added = *_components.emplace_back(std::move(component));
  added._owner = this;
  if (_scene) added._sceneLifetime = _scene->lifetime;
  added.NotifyCreated();
  added.RefreshActivation();
  return added;
}

void SceneObject::RemoveComponent(const Component& component) {
  std::erase_if(_components, [&](const auto& candidate) { return candidate.get() == &component; });
}

bool SceneObject::SendMessage(std::string_view message, const std::any& value) {
  bool isReceived = false;
  // The count is taken beforehand, so components that a receiver adds do not get this message.
  // Indexing stays valid when such an addition reallocates the list.
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    Component& component = *_components[i];
    component.Deliver(message,
                      [&] { isReceived |= component.GetType().Receive(MostDerived(component), message, value); });
  }
  return isReceived;
}

// Null for a dormant root, which nothing in the tree owns.
std::vector<std::shared_ptr<SceneObject>>* SceneObject::Siblings() const {
  if (_parent) return &_parent->_children;
  return _scene ? &_scene->roots : nullptr;
}

// Returns a share because erasing the object from its siblings may drop the last other one. The
// versions are raised while `_parent` is still set, so that the former ancestors are included.
// `_scene` is left as it was, so a `Link` or `Kill` must follow.
std::shared_ptr<SceneObject> SceneObject::Unlink() {
  auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
  MarkStructureChanged();
  if (auto* siblings = Siblings()) std::erase(*siblings, self);
  _parent = nullptr;
  _transform->_parent = nullptr;
  return self;
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
  _parent = parent;
  _transform->_parent = parent ? parent->_transform : nullptr;
  _transform->Invalidate();
  // Must come before `Siblings`, which finds a root's list through `_scene`. Either the parent or
  // the scene has to be given. Activation is left to the caller.
  SetScene(parent ? parent->_scene : scene);
  Siblings()->push_back(std::static_pointer_cast<SceneObject>(shared_from_this()));
  MarkStructureChanged();
}

void SceneObject::MoveTo(SceneObject* parent) {
  if (_isBeingDestroyed) return;
  if (!_scene || (parent && !parent->_scene)) throw InvalidOperationError("A template cannot be rearranged.");
  // Walks up from the new parent; meeting this object on the way would close the tree into a loop.
  for (const SceneObject* above = parent; above; above = above->_parent) {
    if (above == this) throw ArgumentError(fmt::format("{} cannot be put below itself.", Path()));
  }
  Unlink()->Link(parent, _scene);
}

void SceneObject::NotifyMoved() {
  PooledList<Handle<Component>> moved;
  // Collected before any callback, so components added by one are not told of the move. Whether
  // each was created is asked after the refresh, so those that the move has just activated are
  // told too.
  AppendComponentsInChildren<Component>(moved, Search::IncludeInactive);
  RefreshActivation();
  for (const Handle<Component>& component : moved) {
    if (component->_isCreated) component->Deliver("OnParentChanged", [&] { component->OnParentChanged(); });
  }
}

void SceneObject::SetScene(Scene* scene) {
  // A whole tree shares one scene, so an unchanged value here means that the children need no
  // visit. It also ends the call when both are null, as in building a dormant copy, before `scene`
  // is read.
  if (std::exchange(_scene, scene) == scene) return;
  for (const auto& component : _components) component->_sceneLifetime = scene->lifetime;
  for (const auto& child : _children) child->SetScene(scene);
}

void SceneObject::MarkStructureChanged() {
  // Raising the version on the ancestors too lets one object's number stand for its whole subtree.
  for (SceneObject* object = this; object; object = object->_parent) ++object->_structureVersion;
}

void SceneObject::SetActive(bool isActive) {
  if (!IsAlive()) ThrowMissingReference();
  if (std::exchange(_isActive, isActive) != isActive) RefreshActivation();
}

void SceneObject::RefreshActivation() {
  // All flags are set before any callback runs, and each callback is decided when its turn comes, so a callback may
  // switch any object on or off.
  PooledList<Component*> affected;
  RefreshActiveFlags(affected);
  NotifyActivation(affected);
}

void SceneObject::NotifyActivation(std::span<Component* const> components) {
  // Two passes, so that the components of the batch have had `OnCreated` before the first
  // `OnActivated`, which may then rely on its neighbours.
  for (Component* component : components) component->NotifyCreated();
  for (Component* component : components) component->RefreshActivation();
}

void SceneObject::RefreshActiveFlags(std::vector<Component*>& affected) {
  // Reads the parent's flag, so parents must be refreshed before their children.
  const bool isActive = _isActive && _scene && !_isBeingDestroyed && (!_parent || _parent->_isActiveInHierarchy);
  // If this object's result is unchanged, so are those below it. Switching off a parent skips a
  // child that was switched off itself, along with its subtree.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  for (const auto& component : _components) {
    affected.push_back(component.get());
    // Done here because a disabled component gets no deactivation that would stop its routines.
    if (!isActive) Schedule::Current().StopRoutines(*component);
  }
  for (const auto& child : _children) child->RefreshActiveFlags(affected);
}

void SceneObject::DestroyNow() {
  NotifyDestroyed();
  Unlink()->Kill();
}

void SceneObject::NotifyDestroyed() {
  if (std::exchange(_isBeingDestroyed, true)) return;
  // Deactivates the whole subtree, so `OnDeactivated` reaches the components below before the
  // first `OnDestroyed` here.
  RefreshActivation();
  // Callbacks may add components and children, and move children away.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->NotifyDestroyed();
  CancelDestroyToken();
  // The copy holds shares while callbacks change the list, and the test passes over children that
  // were moved away.
  for (const auto& child : std::vector(_children)) {
    if (child->_parent == this) child->NotifyDestroyed();
  }
}

// Ends the subtree without callbacks, which `NotifyDestroyed` has delivered before, or which a
// dormant object never gets. The lists are moved into locals that keep the parts in memory until
// each has been ended.
void SceneObject::Kill() {
  const auto children = std::exchange(_children, {});
  const auto components = std::exchange(_components, {});
  for (const auto& child : children) child->Kill();
  // Null if constructing the transform threw in `CreateDormant`, as the destructor comes through
  // here too.
  if (_transform) _transform->_parent = nullptr;
  for (const auto& component : components) component->Kill();
  _transform = nullptr;
  _parent = nullptr;
  _scene = nullptr;
  Object::DestroyNow();
}

}  // namespace Engine
