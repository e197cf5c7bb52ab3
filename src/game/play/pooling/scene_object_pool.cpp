/*
 * Keeps copies of one template for reuse. The map finds a copy's node by instance id, and the
 * inner pool picks the waiting node to hand out or has CreateNode make one. A copy that was
 * destroyed from outside while waiting is noticed when Instantiate pops it.
 */
#include "game/play/pooling/scene_object_pool.h"

#include <limits>

namespace Kesto::Brackle {
namespace {

void Wake(SceneObjectPoolNode& node) {
  // Popping wakes a node before Instantiate can tell whether its object still exists, hence the
  // test.
  if (node.SceneObject) node.SceneObject->SetActive(true);
}

// A copy that was scaled to twice the template's size comes back at the template's size. Its
// parent is left as it is.
void PutAway(SceneObjectPoolNode& node) {
  node.SceneObject->SetActive(false);
  const Transform& authored = node.Template->GetTransform();
  Transform& transform = node.SceneObject->GetTransform();
  transform.SetLocalPosition(authored.LocalPosition());
  transform.SetLocalRotation(authored.LocalRotation());
  transform.SetLocalScale(authored.LocalScale());
}

}  // namespace

// Id is read from the copy, so SceneObject has to be declared before it. Being a plain number, it
// still serves Drop when the object is gone.
SceneObjectPoolNode::SceneObjectPoolNode(Engine::SceneObject& original)
    : TemplateId(original.InstanceId()),
      Template(original),
      SceneObject(Instantiate(original)),
      Id(SceneObject->InstanceId()) {}

void SceneObjectPoolNode::Dispose() { Destroy(SceneObject); }

// The factory captures this, so the pool must stay at its address once built.
SceneObjectPool::SceneObjectPool(SceneObject& original)
    : _pool([this] { return CreateNode(); }, Wake, PutAway, &SceneObjectPoolNode::Dispose,
            std::numeric_limits<int>::max()),
      _templateId(original.InstanceId()),
      _template(original) {}

// The search for a living copy ends at the latest when none is waiting, because a new one is made
// then.
SceneObject& SceneObjectPool::Instantiate(const Handle<Transform>& parent, bool keepWorldPosition) {
  auto node = _pool.Pop();
  // A waiting copy stays under its last parent, and is destroyed with it.
  for (; !node->SceneObject; node = _pool.Pop()) Drop(node->Id);
  node->SceneObject->GetTransform().SetParent(parent, keepWorldPosition);
  return *node->SceneObject;
}

void SceneObjectPool::Release(const SceneObject& object) {
  if (const auto found = _nodes.find(object.InstanceId()); found != _nodes.end()) _pool.Push(found->second);
}

void SceneObjectPool::Destroy(const SceneObject& object) { Drop(object.InstanceId()); }

void SceneObjectPool::Dispose() {
  _nodes.clear();
  _pool.Dispose();
}

std::shared_ptr<SceneObjectPoolNode> SceneObjectPool::CreateNode() {
  auto node = std::make_shared<SceneObjectPoolNode>(*_template);
  _nodes.emplace(node->Id, node);
  return node;
}

void SceneObjectPool::Drop(int id) {
  // Extracting, unlike erasing, keeps the node alive until the pool has let go of it and its
  // object is destroyed.
  const auto entry = _nodes.extract(id);
  if (!entry) return;
  _pool.Remove(*entry.mapped());
  entry.mapped()->Dispose();
}

}  // namespace Kesto::Brackle
