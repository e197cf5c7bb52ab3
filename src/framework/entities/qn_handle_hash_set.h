#pragma once

#include <vector>

#include "framework/entities/qn_handle.h"

namespace Quarn::Core {

/// A set of the handles of one manager, with a slot for each of the manager's. A key whose index is outside the table
/// throws.
class QnHandleHashSet {
 public:
  QnHandleHashSet(uint16_t type, int bufferSize) : mHandles(Detail::CheckedSlotCount(bufferSize)), mType(type) {}

  /// Throws for the invalid handle, and if the key's slot is filled, even with a stale handle.
  void Add(QnHandle key);
  bool Remove(QnHandle key);
  void Clear();
  bool Contains(QnHandle key) const;

 private:
  std::vector<QnHandle> mHandles;
  [[maybe_unused]] uint16_t mType;
};

}  // namespace Quarn::Core
