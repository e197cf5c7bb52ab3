/*
 * Creates scene objects through a replaceable function or, when none is set, as children of one
 * persistent root. The function and the root are both kept in process state, and the root is made
 * only when a default creation finds none.
 */
#include "foundation/scene/persistent_object_factory.h"

#include "engine/core/process_state.h"

namespace Wexlor::PersistentObjectFactory {
namespace {

struct Factory {
  Implementation implementation;
  Engine::Handle<Engine::Transform> root;
};

}  // namespace

void SetImplementation(Implementation implementation) {
  Engine::ProcessState<Factory>().implementation = std::move(implementation);
}

Engine::SceneObject& Create(std::string name, const Engine::Type& transformType) {
  Factory& factory = Engine::ProcessState<Factory>();
  // Calls a copy, so that the running function stays alive even if it replaces the implementation
  // itself.
  if (const Implementation create = factory.implementation) return create(std::move(name), transformType);
  if (!factory.root) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Wexlor.PersistentObjectFactory");
    root.MakePersistent();
    factory.root = root.GetTransform();
  }
  return Engine::SceneObject::Place(Engine::SceneObject::CreateDormant(std::move(name), transformType), factory.root);
}

}  // namespace Wexlor::PersistentObjectFactory
