#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Wexlor::Collections::Detail {

/// Where a lookup ended.
struct SlotPlace {
  int hashCode = 0;
  /// The slot before `index` in its chain, or -1 if it heads it.
  int last = -1;
  /// -1 for an absent key.
  int index = -1;
};

/// The part of a `SerializableDictionary` that knows nothing of keys and values: which slots are in use, and how they
/// are chained to their buckets.
class DictionarySlots {
 protected:
  static constexpr int None = -1;

  /// What belongs to one dictionary and stays out of its copies. Being assigned to counts as a change.
  struct Identity {
    Identity() = default;
    Identity(const Identity&) {}
    Identity& operator=(const Identity&) {  // NOLINT(bugprone-unhandled-self-assignment)
      ++version;
      return *this;
    }

    uint32_t version = 0;
    /// Made for the first entry handle, which can then tell when the dictionary is gone.
    std::shared_ptr<const bool> life;
  };

  int Capacity() const { return static_cast<int>(_buckets.size()); }
  bool IsLive(int slot) const { return slot >= 0 && slot < _count && _entriesHashCode[slot] >= 0; }
  int ChainOf(int hashCode) const { return _buckets.empty() ? None : _buckets[hashCode % Capacity()]; }
  void MarkChanged() { ++_identity.version; }

  void ResetSlots(int capacity);
  /// A new slot at the head of the hash's chain. It grows the capacity if all are taken.
  int TakeSlot(int hashCode);
  void FreeSlot(const SlotPlace& place);
  /// Chains the live slots anew by their stored hashes, the higher ones first.
  void Relink();

  /// Whether every slot in use is reached exactly once: a live one from its own bucket, a free one from the free list.
  bool AreSlotsSound() const;
  void ThrowIfCorrupted() const;

  /// Per bucket, the first slot of its chain.
  std::vector<int> _buckets;
  /// The slots used so far, free ones included.
  int _count = 0;
  /// 31 bits, or `None` in a free slot.
  std::vector<int> _entriesHashCode;
  /// The next slot of the chain, or of the free list.
  std::vector<int> _entriesNext;
  int _freeCount = 0;
  int _freeList = None;
  Identity _identity;
  bool _isCorrupted = false;

 private:
  void Link(int slot);
};

}  // namespace Wexlor::Collections::Detail
