#pragma once

#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "framework/entities/qn_handle.h"

namespace Quarn::Core {

/// A map from the handles of one manager, with a slot for each of the manager's. A key whose index is outside the table
/// throws.
template <class T>
class QnHandleDictionary {
 public:
  struct Info {
    QnHandle Handle;
    T Item{};
  };

  /// Goes through the filled slots in order. The map may change meanwhile.
  class Iterator {
   public:
    using value_type = Info;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(std::span<const Info> infos) : _rest(infos) { SkipEmptySlots(); }

    const Info& operator*() const { return _rest.front(); }
    Iterator& operator++() {
      _rest = _rest.subspan(1);
      SkipEmptySlots();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return _rest.empty(); }

   private:
    void SkipEmptySlots() {
      while (!_rest.empty() && !_rest.front().Handle.IsValid()) _rest = _rest.subspan(1);
    }

    std::span<const Info> _rest;
  };

  explicit QnHandleDictionary(const IQnHandleManager& manager)
      : QnHandleDictionary(manager.Type(), manager.BufferSize()) {}
  QnHandleDictionary(uint16_t type, int bufferSize) : mInfos(Detail::CheckedSlotCount(bufferSize)), mType(type) {}

  int Count() const { return _count; }
  bool IsReadOnly() const { return false; }

  /// Throws for a key that is not there. The invalid key matches an empty slot, and gives the default value.
  const T& operator[](QnHandle key) const {
    const Info& info = mInfos[SlotOf(key)];
    if (info.Handle != key) throw Engine::ArgumentError("そのキーは登録されていません");
    return info.Item;
  }

  /// Replaces whatever the key's slot holds.
  void Set(QnHandle key, T value) {
    Detail::RequireValidKey(key);
    Info& info = mInfos[SlotOf(key)];
    if (!info.Handle.IsValid()) ++_count;
    ++mVersion;
    info = {key, std::move(value)};
  }

  /// Throws if the key's slot is filled, even under a stale handle.
  void Add(QnHandle key, T value) {
    Detail::RequireValidKey(key);
    Detail::RequireFreeSlot(mInfos[SlotOf(key)].Handle);
    Set(key, std::move(value));
  }

  bool Remove(QnHandle key) {
    if (!ContainsKey(key)) return false;
    --_count;
    ++mVersion;
    mInfos[SlotOf(key)] = {};
    return true;
  }

  void Clear() {
    for (Info& info : mInfos) info = {};
    ++mVersion;
    _count = 0;
  }

  bool ContainsKey(QnHandle key) const { return key.IsValid() && mInfos[SlotOf(key)].Handle == key; }
  const T* TryGetValue(QnHandle key) const { return ContainsKey(key) ? &mInfos[SlotOf(key)].Item : nullptr; }

  Iterator begin() const { return Iterator(mInfos); }
  std::default_sentinel_t end() const { return {}; }

  // The rest of what a plain dictionary has is not offered.
  [[noreturn]] std::vector<QnHandle> Keys() const { throw Engine::NotImplementedError(); }
  [[noreturn]] std::vector<T> Values() const { throw Engine::NotImplementedError(); }
  [[noreturn]] void Add(const Info&) { throw Engine::NotImplementedError(); }
  [[noreturn]] bool Remove(const Info&) { throw Engine::NotImplementedError(); }
  [[noreturn]] bool Contains(const Info&) const { throw Engine::NotImplementedError(); }
  [[noreturn]] void CopyTo(std::span<Info>, int) const { throw Engine::NotImplementedError(); }

 private:
  size_t SlotOf(QnHandle key) const { return Detail::SlotOf(key, mInfos.size()); }

  std::vector<Info> mInfos;
  uint16_t mType;
  uint32_t mVersion = 0;
  int _count = 0;
};

}  // namespace Quarn::Core
