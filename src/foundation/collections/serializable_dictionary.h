#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/type_builder.h"
#include "foundation/collections/dictionary_entry_handle.h"
#include "foundation/collections/dictionary_view.h"
#include "foundation/collections/key_comparer.h"
#include "foundation/collections/serializable_dictionary_hash_helpers.h"

namespace Wexlor::Collections {

/// A hash dictionary whose whole state is plain arrays, so that it can be a stored field and is ready as soon as it is
/// loaded. It is walked in the order of its slots, and a new entry takes the slot that was freed last. A key that is an
/// empty reference is an `ArgumentNullError`.
///
/// One that was loaded `Corrupted` says so in the log, and refuses every operation until it is loaded or assigned anew.
template <class TKey, class TValue>
class SerializableDictionary : public ISerializableDictionary, private Detail::DictionarySlots {
 public:
  using key_type = TKey;
  using mapped_type = TValue;
  using value_type = std::pair<TKey, TValue>;
  using EntryHandle = Detail::DictionaryEntryHandle<SerializableDictionary>;
  using Enumerator = Detail::DictionaryEnumerator<SerializableDictionary, Detail::EntryPart::Pair>;
  using KeyCollection = Detail::DictionaryView<SerializableDictionary, Detail::EntryPart::Key>;
  using ValueCollection = Detail::DictionaryView<SerializableDictionary, Detail::EntryPart::Value>;

  static void Describe(Engine::TypeBuilder<SerializableDictionary>& type) {
    using Self = SerializableDictionary;
    type.Generic()
        .template Implements<ISerializableDictionary>()
        .Field("_tempKey", &Self::_tempKey)
        .Field("_tempValue", &Self::_tempValue)
        .Field("_buckets", Own(&Self::_buckets))
        .Field("_count", Own(&Self::_count))
        .Field("_entriesHashCode", Own(&Self::_entriesHashCode))
        .Field("_entriesNext", Own(&Self::_entriesNext))
        .Field("_entriesKey", &Self::_entriesKey)
        .Field("_entriesValue", &Self::_entriesValue)
        .Field("_freeCount", Own(&Self::_freeCount))
        .Field("_freeList", Own(&Self::_freeList))
        .AfterLoad(&Self::OnAfterDeserialize);
  }

  SerializableDictionary() : SerializableDictionary(0) {}
  explicit SerializableDictionary(int initialCapacity) : SerializableDictionary(initialCapacity, false) {}

  // There is no move, which would leave the source with counts that do not fit its arrays.
  SerializableDictionary(const SerializableDictionary&) = default;
  SerializableDictionary& operator=(const SerializableDictionary&) = default;

  virtual const KeyComparer<TKey>& Comparer() const {
    static const KeyComparer<TKey> comparer;
    return comparer;
  }

  int Count() const final { return EntryCount() - _freeCount; }
  bool IsReadOnly() const { return false; }

  /// Throws a `KeyNotFoundError` for an absent key.
  typename std::vector<TValue>::const_reference operator[](const TKey& key) const {
    const int slot = Lookup(key).index;
    if (slot == None) throw Engine::KeyNotFoundError("The key is not in the dictionary.");
    return _entriesValue[slot];
  }

  std::optional<TValue> TryGetValue(const TKey& key) const {
    const int slot = Lookup(key).index;
    if (slot == None) return std::nullopt;
    return _entriesValue[slot];
  }

  bool ContainsKey(const TKey& key) const { return Lookup(key).index != None; }

  bool ContainsValue(const TValue& value) const {
    for (int slot = 0, count = EntryCount(); slot < count; ++slot) {
      if (IsLive(slot) && _entriesValue[slot] == value) return true;
    }
    return false;
  }

  bool Contains(const value_type& pair) const {
    const int slot = Lookup(pair.first).index;
    return slot != None && _entriesValue[slot] == pair.second;
  }

  /// Adds the entry, or overwrites its value.
  void Set(TKey key, TValue value) {
    const Detail::SlotPlace place = Lookup(key);
    Store(place, std::move(key), std::move(value));
  }

  /// Throws an `ArgumentError` if the key is there already.
  void Add(TKey key, TValue value) { Add(std::move(key), std::move(value), Comparer()); }
  void Add(value_type pair) { Add(std::move(pair.first), std::move(pair.second)); }

  bool Remove(const TKey& key) { return Erase(Lookup(key)); }
  /// Only if the value matches too.
  bool Remove(const value_type& pair) { return Contains(pair) && Remove(pair.first); }

  /// Keeps the capacity.
  void Clear() {
    if (EntryCount() > 0) Initialize(Capacity());
  }

  /// Packs the entries, in their order, into exactly as many slots.
  void TrimExcess() {
    SerializableDictionary trimmed(Count(), true);
    for (const auto& [key, value] : *this) trimmed.Add(key, value, Comparer());
    DictionarySlots::operator=(trimmed);
    _entriesKey = std::move(trimmed._entriesKey);
    _entriesValue = std::move(trimmed._entriesValue);
  }

  /// For keys whose hashes have changed.
  void Rehash() {
    for (int slot = 0, count = EntryCount(); slot < count; ++slot) {
      if (IsLive(slot)) _entriesHashCode[slot] = HashOf(_entriesKey[slot], Comparer());
    }
    Relink();
  }

  EntryHandle GetEntry(TKey key) { return {*this, std::move(key), TValue{}}; }

  KeyCollection Keys() const { return KeyCollection(this); }
  ValueCollection Values() const { return ValueCollection(this); }
  void CopyTo(std::span<value_type> array, int index) const { Detail::CopyItems(*this, array, index); }

  Enumerator begin() const { return Enumerator(*this); }
  std::default_sentinel_t end() const { return {}; }

  bool Corrupted() const final { return _isCorrupted; }
  const Engine::Type& KeyType() const final { return Engine::TypeOf<TKey>(); }
  const Engine::Type& ValueType() const final { return Engine::TypeOf<TValue>(); }
  uint32_t Version() const final { return _identity.version; }

  int EntryCount() const final {
    ThrowIfCorrupted();
    return _count;
  }

  bool EntryIsValid(int entry) const final { return entry < EntryCount() && IsLive(entry); }

  std::unique_ptr<IEntryHandle> GetEntryAt(int entry) final {
    return Untyped({*this, ItemOrDefault(_entriesKey, entry), ItemOrDefault(_entriesValue, entry)});
  }

  std::unique_ptr<IEntryHandle> GetEntryByTempKey() final { return Untyped(GetEntry(_tempKey)); }

  void Clear(bool resetCapacity) final {
    ThrowIfCorrupted();
    Initialize(SerializableDictionaryHashHelpers::GetPrime(resetCapacity ? 0 : Capacity()));
  }

  void ResetTemp() final { EntryToTemp(None); }

  void AddTemp() final {
    Add(_tempKey, _tempValue);
    _tempKey = Clone(_tempKey);
    _tempValue = Clone(_tempValue);
  }

  void EntryToTemp(int entry) final {
    ThrowIfCorrupted();
    _tempKey = Clone(ItemOrDefault(_entriesKey, entry));
    _tempValue = Clone(ItemOrDefault(_entriesValue, entry));
  }

 private:
  friend EntryHandle;
  template <class, Detail::EntryPart>
  friend class Detail::DictionaryEnumerator;

  SerializableDictionary(int staticCapacity, bool forceSize) {
    Initialize(forceSize ? staticCapacity : SerializableDictionaryHashHelpers::GetPrime(staticCapacity));
  }

  /// A member of the private base, as one that the description can reach.
  template <class V>
  static V SerializableDictionary::* Own(V DictionarySlots::* member) {
    return member;
  }

  static bool IsMissing(const TKey& key) {
    // The handle of a destroyed object is still a key: its entry has to be removable.
    if constexpr (std::is_convertible_v<std::nullptr_t, TKey> && requires { *key; }) {
      return key == TKey{};
    } else {
      return false;
    }
  }

  static int HashOf(const TKey& key, const KeyComparer<TKey>& comparer) {
    return static_cast<int>(comparer.GetHashCode(key) & 0x7FFFFFFF);
  }

  template <class T>
  static T ItemOrDefault(const std::vector<T>& items, int slot) {
    return slot >= 0 && slot < std::ssize(items) ? T(items[slot]) : T{};
  }

  /// Owned records are copied deeply; a handle goes on referring to the same object.
  template <class T>
  static T Clone(const T& original) {
    T clone = original;
    Engine::CopyValue(clone, original, {});
    return clone;
  }

  static std::unique_ptr<IEntryHandle> Untyped(EntryHandle handle) {
    return std::make_unique<Detail::UntypedEntryHandle<SerializableDictionary>>(std::move(handle));
  }

  std::weak_ptr<const bool> Life() {
    if (!_identity.life) _identity.life = std::make_shared<bool>();
    return _identity.life;
  }

  void Initialize(int capacity) {
    ResetSlots(capacity);
    _entriesKey = std::vector<TKey>(capacity);
    _entriesValue = std::vector<TValue>(capacity);
  }

  Detail::SlotPlace Lookup(const TKey& key) const { return Lookup(key, Comparer()); }

  Detail::SlotPlace Lookup(const TKey& key, const KeyComparer<TKey>& comparer) const {
    ThrowIfCorrupted();
    if (IsMissing(key)) throw Engine::ArgumentNullError("key");
    Detail::SlotPlace place{HashOf(key, comparer)};
    for (place.index = ChainOf(place.hashCode); place.index != None; place.index = _entriesNext[place.index]) {
      if (_entriesHashCode[place.index] == place.hashCode && comparer.Equals(_entriesKey[place.index], key)) break;
      place.last = place.index;
    }
    return place;
  }

  void Add(TKey key, TValue value, const KeyComparer<TKey>& comparer) {
    const Detail::SlotPlace place = Lookup(key, comparer);
    if (place.index != None) throw Engine::ArgumentError("Argument_AddingDuplicate (key)");
    Store(place, std::move(key), std::move(value));
  }

  void Store(const Detail::SlotPlace& place, TKey key, TValue value) {
    int slot = place.index;
    if (slot == None) {
      slot = TakeSlot(place.hashCode);
      _entriesKey.resize(Capacity());
      _entriesValue.resize(Capacity());
      _entriesKey[slot] = std::move(key);
    } else {
      MarkChanged();
    }
    _entriesValue[slot] = std::move(value);
  }

  bool Erase(const Detail::SlotPlace& place) {
    if (place.index == None) return false;
    FreeSlot(place);
    _entriesKey[place.index] = TKey{};
    _entriesValue[place.index] = TValue{};
    return true;
  }

  void OnAfterDeserialize() {
    MarkChanged();
    if (_buckets.empty()) Initialize(SerializableDictionaryHashHelpers::GetMinPrime());
    _isCorrupted = _entriesKey.size() != _buckets.size() || _entriesValue.size() != _buckets.size() || !AreSlotsSound();
    if (_isCorrupted) {
      Engine::Console::Error("Dictionary corrupted.");
    } else if (!StablyHashed<TKey>) {
      Rehash();
    }
  }

  TKey _tempKey{};
  TValue _tempValue{};
  std::vector<TKey> _entriesKey;
  std::vector<TValue> _entriesValue;
};

}  // namespace Wexlor::Collections
