#pragma once

#include <memory>
#include <unordered_map>

#include "app/kesto.h"
#include "engine/scene/scene_object.h"
#include "foundation/pools/object_pool.h"

namespace Kesto::Brackle {

/// One copy of a pool's template.
struct SceneObjectPoolNode final : Wexlor::ObjectPoolNodeBase<SceneObjectPoolNode>, IDisposable {
  /// Makes the copy, as a root of the scene.
  explicit SceneObjectPoolNode(Engine::SceneObject& original);

  /// Destroys the copy, if it still exists.
  void Dispose() override;

  const int TemplateId;
  const Handle<Engine::SceneObject> Template;
  const Handle<Engine::SceneObject> SceneObject;
  const int Id;
};

/// Copies of one template that are given back and used again, instead of being destroyed and made anew. There is no
/// limit to their number. Dropping the pool without `Dispose` leaves its objects in the scene.
class SceneObjectPool final : public IDisposable {
 public:
  explicit SceneObjectPool(SceneObject& original);

  /// The template's instance id.
  int Id() const { return _templateId; }
  const Handle<SceneObject>& Template() const { return _template; }
  /// Every copy, in use or waiting, by its object's instance id.
  const std::unordered_map<int, std::shared_ptr<SceneObjectPoolNode>>& Nodes() const { return _nodes; }

  /// An active copy under `parent`: the one released last, or else a new one.
  SceneObject& Instantiate(const Handle<Transform>& parent, bool keepWorldPosition);

  // These two ignore an object that is not this pool's.

  /// Deactivates the object and gives it the template's local placement. A second release is an
  /// `InvalidOperationError`.
  void Release(const SceneObject& object);
  void Destroy(const SceneObject& object);

  /// Destroys every copy, in use or waiting.
  void Dispose() override;

 private:
  std::shared_ptr<SceneObjectPoolNode> CreateNode();
  void Drop(int id);

  Wexlor::ObjectPool<SceneObjectPoolNode> _pool;
  int _templateId;
  Handle<SceneObject> _template;
  std::unordered_map<int, std::shared_ptr<SceneObjectPoolNode>> _nodes;
};

}  // namespace Kesto::Brackle
