/*
 * Steps the innermost routine first; when it ends, the one that yielded it resumes within the same
 * step.
 */
#include "engine/tasks/routine.h"

namespace Engine {

bool Routine::Step() {
  while (_coroutine && !_coroutine.done()) {
    promise_type& promise = _coroutine.promise();
    if (promise.inner.Step()) return true;
    promise.inner = {};
    _coroutine.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    if (!promise.inner._coroutine) return !_coroutine.done();
  }
  return false;
}

}  // namespace Engine
