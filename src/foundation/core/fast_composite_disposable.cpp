/*
 * Owns a list of disposables in which removal empties a slot instead of moving the later entries,
 * so the order and the indexes of a running walk hold until a compaction. The count tracks the
 * filled slots only and must change together with them. Entries are disposed last, after the list
 * is consistent again, because their code may call back into it.
 */
#include "foundation/core/fast_composite_disposable.h"

#include <algorithm>
#include <iterator>

#include "engine/core/errors.h"

namespace Wexlor {

FastCompositeDisposable::FastCompositeDisposable(std::span<const Engine::DisposablePtr> disposables)
    : FastCompositeDisposable(disposables.size()) {
  for (const Engine::DisposablePtr& item : disposables) Add(item);
}

void FastCompositeDisposable::Add(Engine::DisposablePtr item) {
  if (!item) return;
  if (_isDisposed) return item->Dispose();
  _disposables.push_back(std::move(item));
  ++_count;
}

bool FastCompositeDisposable::Remove(const Engine::DisposablePtr& item) {
  if (_isDisposed || !Contains(item)) return false;
  // Moving out leaves the slot null, and the local reference keeps the object alive through its
  // Dispose.
  const Engine::DisposablePtr removed = std::move(*std::ranges::find(_disposables, item));
  --_count;
  // With a capacity of 128, the removal that leaves 63 entries compacts the list and asks for room
  // for 64.
  if (Capacity() > ShrinkThreshold && static_cast<size_t>(_count) < Capacity() / 2) Compact();
  removed->Dispose();
  return true;
}

void FastCompositeDisposable::Compact() {
  std::vector<Engine::DisposablePtr> live;
  live.reserve(Capacity() / 2);
  std::ranges::remove_copy(_disposables, std::back_inserter(live), nullptr);
  _disposables = std::move(live);
}

bool FastCompositeDisposable::Contains(const Engine::DisposablePtr& item) const {
  // A null item would otherwise match an empty slot.
  return item && std::ranges::find(_disposables, item) != _disposables.end();
}

std::vector<Engine::DisposablePtr> FastCompositeDisposable::Snapshot() const {
  auto entries = _disposables;
  std::erase(entries, nullptr);
  return entries;
}

void FastCompositeDisposable::CopyTo(std::span<Engine::DisposablePtr> array, size_t index) const {
  // The index is checked first so that the subtraction cannot wrap. Empty slots are not copied, so
  // the count decides, not the list's size.
  if (index > array.size() || array.size() - index < static_cast<size_t>(_count)) {
    throw Engine::OutOfRangeError("There is no room.");
  }
  std::ranges::remove_copy(_disposables, array.subspan(index).begin(), nullptr);
}

void FastCompositeDisposable::Clear() {
  // An entry leaves its slot before it is disposed, so neither an error nor a nested call disposes it twice. A nested
  // removal may compact the list under the walk, which then takes another.
  while (_count > 0) {
    // The size is read anew at each step, since an entry may add others while it is disposed.
    for (size_t i = 0; i < _disposables.size(); ++i) {
      if (const Engine::DisposablePtr item = std::move(_disposables[i])) {
        --_count;
        item->Dispose();
      }
    }
  }
  _disposables.clear();
}

void FastCompositeDisposable::Dispose() {
  // The flag is set before the walk, so a nested Dispose does nothing and anything added meanwhile
  // is disposed at once.
  if (!std::exchange(_isDisposed, true)) Clear();
}

}  // namespace Wexlor
