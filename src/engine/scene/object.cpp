/*
 * Ends objects in two stages. `Destroy` queues a share of the object, and `DestroyPendingObjects`
 * later calls `DestroyNow`, which clears the `Life` that handles look at; the memory goes when the
 * last share does.
 */
#include "engine/scene/object.h"

#include <vector>

#include "engine/core/process_state.h"

namespace Engine {
namespace {

// Kept outside `ProcessState`, so a reset does not lose count of objects that are still in memory.
int instanceCount = 0;

struct Objects {
  int lastInstanceId = 0;
  std::vector<std::shared_ptr<Object>> toDestroy;
};

}  // namespace

Object::Object()
    : _life(std::make_shared<Detail::Life>(Detail::Life{this})), _instanceId(++ProcessState<Objects>().lastInstanceId) {
  ++instanceCount;
}

Object::~Object() {
  _life->object = nullptr;
  if (_destroySource) _destroySource->Cancel();
  --instanceCount;
}

CancellationToken Object::DestroyToken() const {
  // The source is made on first request. For an object already destroyed, the token comes back
  // cancelled.
  if (!_destroySource) _destroySource.emplace();
  if (!IsAlive()) _destroySource->Cancel();
  return _destroySource->Token();
}

int Object::InstanceCount() { return instanceCount; }

void Object::DestroyNow() {
  _life->object = nullptr;
  CancelDestroyToken();
}

void Object::CancelDestroyToken() {
  if (_destroySource) _destroySource->Cancel();
}

void Destroy(Object& object) {
  if (object.IsAlive()) ProcessState<Objects>().toDestroy.push_back(object.shared_from_this());
}

void DestroyPendingObjects() {
  auto& pending = ProcessState<Objects>().toDestroy;
  // The list grows while it is walked.
  for (size_t i = 0; i < pending.size(); ++i) {
    // Moved out first, because `DestroyNow` may queue more objects and reallocate the list. An
    // object queued twice is no longer alive at its second entry and is skipped.
    if (const auto object = std::move(pending[i]); object->IsAlive()) object->DestroyNow();
  }
  pending.clear();
}

}  // namespace Engine
