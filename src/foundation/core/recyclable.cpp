/*
 * Forwards counting and disposal of a recyclable to the functions in its context, which its pool
 * fills in.
 */
#include "foundation/core/recyclable.h"

#include "engine/core/errors.h"

namespace Wexlor {
namespace {

const RecyclableContext& ContextOf(IRecyclable& recyclable) {
  const RecyclableContext& context = recyclable.InternalContext();
  // Both are required for either call, so a half-filled context throws too.
  if (!context.AddRefImpl || !context.DisposeImpl) {
    throw Engine::InvalidOperationError("A recyclable must come from a pool.");
  }
  return context;
}

}  // namespace

void AddRef(IRecyclable& recyclable) { ContextOf(recyclable).AddRefImpl(recyclable); }

void DisposeImpl(IRecyclable& recyclable) { ContextOf(recyclable).DisposeImpl(recyclable); }

}  // namespace Wexlor
