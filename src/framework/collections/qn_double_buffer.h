#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/errors.h"

namespace Quarn::Core {

namespace Detail {

/// Two collections: the back buffer is filled while the primary one is worked through, so that a batch never changes
/// under its own walk.
template <class Buffer>
class DoubleBuffer {
 public:
  Buffer& PrimaryBuffer() { return mBuffers[mPrimary]; }
  const Buffer& PrimaryBuffer() const { return mBuffers[mPrimary]; }
  Buffer& BackBuffer() { return mBuffers[mPrimary ^ 1]; }
  const Buffer& BackBuffer() const { return mBuffers[mPrimary ^ 1]; }

  /// Of the primary buffer.
  int Count() const { return static_cast<int>(PrimaryBuffer().size()); }
  bool IsCompleted() const { return PrimaryBuffer().empty(); }

  void Add(Buffer::value_type v) { BackBuffer().insert(BackBuffer().end(), std::move(v)); }

  /// Drops the last batch, and makes what has been added since the primary buffer.
  void Fix() {
    PrimaryBuffer().clear();
    mPrimary ^= 1;
  }

  void Clear() {
    for (Buffer& buffer : mBuffers) buffer.clear();
  }

  /// Hands each element to the finalizer first. Whichever is primary, the two buffers go in the same order.
  template <class Finalizer>
  void Clear(Finalizer finalizer) {
    for (Buffer& buffer : mBuffers) {
      // A copy, because the finalizer may add.
      for (const auto& element : Buffer(buffer)) finalizer(element);
      buffer.clear();
    }
  }

 protected:
  std::array<Buffer, 2> mBuffers;

 private:
  uint32_t mPrimary = 0;
};

}  // namespace Detail

/// Keeps a batch in the order it was added.
template <class TValue>
class QnDoubleBuffer final : public Detail::DoubleBuffer<std::vector<TValue>> {
 public:
  explicit QnDoubleBuffer(int capacity) {
    if (capacity < 0) throw Engine::OutOfRangeError("The capacity is negative.");
    for (auto& buffer : this->mBuffers) buffer.reserve(capacity);
  }
};

/// Holds a value at most once in a batch.
template <class TValue>
class QnHashSetDoubleBuffer final : public Detail::DoubleBuffer<std::unordered_set<TValue>>,
                                    public Engine::IDisposable {
 public:
  void Dispose() override { this->mBuffers = {}; }
};

}  // namespace Quarn::Core
