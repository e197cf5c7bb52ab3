/*
 * Stores each handle in the slot of its index, so one that is already there blocks `Add` until
 * exactly that handle is removed or the set is cleared.
 */
#include "framework/entities/qn_handle_hash_set.h"

#include <algorithm>

namespace Quarn::Core {

void QnHandleHashSet::Add(QnHandle key) {
  Detail::RequireValidKey(key);
  QnHandle& slot = mHandles[Detail::SlotOf(key, mHandles.size())];
  Detail::RequireFreeSlot(slot);
  slot = key;
}

bool QnHandleHashSet::Remove(QnHandle key) {
  if (!Contains(key)) return false;
  // `Contains` has already checked the index.
  mHandles[key.Index] = QnHandle::Invalid;
  return true;
}

void QnHandleHashSet::Clear() { std::ranges::fill(mHandles, QnHandle::Invalid); }

bool QnHandleHashSet::Contains(QnHandle key) const {
  return key.IsValid() && mHandles[Detail::SlotOf(key, mHandles.size())] == key;
}

}  // namespace Quarn::Core
