/*
 * Keeps a chained hash table in int arrays of one length: a bucket names the first slot of its
 * chain, and each slot names the next. Freed slots form a list through the same links and are
 * reused before fresh ones. Resetting, taking, freeing and relinking raise the version, by which
 * entry handles and enumerators notice a change.
 */
#include "foundation/collections/dictionary_slots.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "foundation/collections/serializable_dictionary_hash_helpers.h"

namespace Wexlor::Collections::Detail {

void DictionarySlots::ResetSlots(int capacity) {
  _buckets = std::vector<int>(capacity, None);
  _entriesHashCode = std::vector<int>(capacity);
  _entriesNext = std::vector<int>(capacity);
  _count = 0;
  _freeCount = 0;
  _freeList = None;
  MarkChanged();
}

int DictionarySlots::TakeSlot(int hashCode) {
  int slot = _freeList;
  if (_freeCount > 0) {
    _freeList = _entriesNext[slot];
    --_freeCount;
  } else {
    if (_count == Capacity()) {
      const int capacity = SerializableDictionaryHashHelpers::ExpandPrime(_count);
      for (auto* array : {&_buckets, &_entriesHashCode, &_entriesNext}) array->resize(capacity);
      // A slot's bucket depends on the capacity: growing from 3 to 7 would move hash 10 from
      // bucket 1 to 3. The added buckets also hold 0, a real slot, until this empties them.
      Relink();
    }
    slot = _count++;
  }
  _entriesHashCode[slot] = hashCode;
  Link(slot);
  MarkChanged();
  return slot;
}

void DictionarySlots::FreeSlot(const SlotPlace& place) {
  int& link = place.last == None ? _buckets[place.hashCode % Capacity()] : _entriesNext[place.last];
  // Must precede the reuse of the slot's own link below. In a chain 5, 2, 0, freeing 2 makes 5
  // lead to 0.
  link = _entriesNext[place.index];
  _entriesHashCode[place.index] = None;
  _entriesNext[place.index] = std::exchange(_freeList, place.index);
  ++_freeCount;
  MarkChanged();
}

void DictionarySlots::Relink() {
  std::ranges::fill(_buckets, None);
  for (int slot = 0; slot < _count; ++slot) {
    // A free slot's link belongs to the free list and must stay as it is.
    if (IsLive(slot)) Link(slot);
  }
  MarkChanged();
}

void DictionarySlots::Link(int slot) {
  _entriesNext[slot] = std::exchange(_buckets[_entriesHashCode[slot] % Capacity()], slot);
}

bool DictionarySlots::AreSlotsSound() const {
  if (_count < 0 || _count > Capacity()) return false;
  if (_entriesHashCode.size() != _buckets.size() || _entriesNext.size() != _buckets.size()) return false;

  std::vector<bool> isReached(_count);
  const auto walk = [&](int first, int bucket) {
    for (int slot = first; slot != None; slot = _entriesNext[slot]) {
      // Meeting a slot twice means a circle or a shared tail, so stopping here also guarantees
      // that the walk ends.
      if (slot < 0 || slot >= _count || isReached[slot]) return false;
      const int hashCode = _entriesHashCode[slot];
      if ((hashCode < 0 ? hashCode : hashCode % Capacity()) != bucket) return false;
      isReached[slot] = true;
    }
    return true;
  };
  if (!walk(_freeList, None) || std::ranges::count(isReached, true) != _freeCount) return false;
  for (int bucket = 0; bucket < Capacity(); ++bucket) {
    if (!walk(_buckets[bucket], bucket)) return false;
  }
  return std::ranges::count(isReached, true) == _count;
}

void DictionarySlots::ThrowIfCorrupted() const {
  if (_isCorrupted) throw Engine::InvalidOperationError("Dictionary corrupted.");
}

}  // namespace Wexlor::Collections::Detail
