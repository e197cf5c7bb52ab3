#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/disposable.h"
#include "framework/entities/qn_handle.h"

namespace Quarn::Core {

/// Issues handles for `IQnHandleManaged` objects from a table of fixed size, and shares the ownership of each object
/// until it is given back. The slot that was freed last is used first.
template <class T>
class QnHandleManager final : public IQnHandleManager, public Engine::IDisposable {
 public:
  static constexpr int MaxSize = 65535;

  QnHandleManager(uint16_t type, int maxSize)
      : mIndices(Detail::CheckedSlotCount(std::min(maxSize, MaxSize))), mBuffers(mIndices.size()), mType(type) {
    std::iota(mIndices.begin(), mIndices.end(), uint16_t{0});
  }

  int BufferSize() const override { return static_cast<int>(mBuffers.size()); }
  uint16_t Type() const override { return mType; }
  /// The table, with null in its free slots.
  std::span<const std::shared_ptr<T>> Buffers() const { return mBuffers; }

  /// Also stores the handle in the object. Gives the invalid handle for null, and when no slot is free.
  QnHandle Issue(std::shared_ptr<T> object) {
    if (!object || mIndices.empty()) return QnHandle::Invalid;
    const uint16_t index = mIndices.back();
    mIndices.pop_back();
    object->SetThisHandle(QnHandle(mType, index, mSequentialId));
    // The counter wraps to 1, because 0 would make a handle of type 0 invalid.
    mSequentialId = mSequentialId % std::numeric_limits<uint32_t>::max() + 1;
    mBuffers[index] = std::move(object);
    return mBuffers[index]->ThisHandle();
  }

  /// Null for a stale or invalid handle, and once the manager is disposed. Throws for an index outside the table.
  std::shared_ptr<T> Get(QnHandle handle) const {
    if (!handle.IsValid() || _isDisposed) return nullptr;
    const std::shared_ptr<T>& object = mBuffers[Detail::SlotOf(handle, mBuffers.size())];
    return object && object->ThisHandle() == handle ? object : nullptr;
  }

  void Return(QnHandle handle) { Return(Get(handle)); }
  void Return(const std::shared_ptr<T>& object) { Return(object.get()); }

  /// Does nothing unless the object is the very one in its handle's slot.
  void Return(const T* object) {
    const QnHandle handle = object ? object->ThisHandle() : QnHandle::Invalid;
    if (!handle.IsValid() || handle.Index >= mBuffers.size() || mBuffers[handle.Index].get() != object) return;
    mIndices.push_back(handle.Index);
    std::exchange(mBuffers[handle.Index], nullptr)->SetThisHandle(QnHandle::Invalid);
  }

  /// The objects keep the handles that they have.
  void Dispose() override {
    _isDisposed = true;
    mIndices = {};
    // An object's destructor may come back to the manager, which must be empty by then.
    const auto released = std::exchange(mBuffers, {});
  }

 private:
  uint32_t mSequentialId = 1;
  std::vector<uint16_t> mIndices;
  std::vector<std::shared_ptr<T>> mBuffers;
  uint16_t mType;
  bool _isDisposed = false;
};

}  // namespace Quarn::Core
