/*
 * Lets callers walk, copy and query the contents of a dictionary without changing it. A view holds
 * only a pointer to the dictionary and starts a new enumerator for each walk, while the enumerator
 * reads the slot arrays directly and compares versions to detect changes. Copying runs through the
 * same enumerators, so it yields items in slot order, not in the order of insertion.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <tuple>

#include "engine/core/errors.h"

namespace Wexlor::Collections::Detail {

// The order matters: `EntryPartType` uses these values as tuple indexes, so `Key` must stay 0,
// `Value` 1 and `Pair` 2.
enum class EntryPart { Key, Value, Pair };

template <class Dictionary, EntryPart Part>
using EntryPartType = std::tuple_element_t<
    static_cast<size_t>(Part),
    std::tuple<typename Dictionary::key_type, typename Dictionary::mapped_type, typename Dictionary::value_type>>;

/// Walks the live slots of a `SerializableDictionary` upwards, and throws at its next step once that has changed. It
/// holds a copy of the current item, which therefore survives the change.
template <class Dictionary, EntryPart Part>
class DictionaryEnumerator {
 public:
  using value_type = EntryPartType<Dictionary, Part>;
  using difference_type = std::ptrdiff_t;

  explicit DictionaryEnumerator(const Dictionary& dictionary)
      : _dictionary(&dictionary), _version(dictionary.Version()) {
    // Finds the first live slot at once, so that a new enumerator either holds an item or already
    // equals the end.
    Reset();
  }

  const value_type& operator*() const {
    if (!_current) throw Engine::InvalidOperationError("InvalidOperation_EnumOpCantHappen");
    return *_current;
  }

  DictionaryEnumerator& operator++() {
    // Checked before the current item is dropped, and also when no further item would follow.
    if (_version != _dictionary->Version()) throw Engine::InvalidOperationError("InvalidOperation_EnumFailedVersion");
    _current.reset();
    // The position moves on even after a hit, so it is always the next slot to look at. With slots
    // 0 and 2 live and 1 free, the walk yields 0 and stands at 1, then yields 2 and stands at 3,
    // then ends with no current item.
    for (const int count = _dictionary->EntryCount(); !_current && _position < count; ++_position) {
      if (_dictionary->IsLive(_position)) _current = ItemAt(_position);
    }
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return !_current; }

  /// Back to the first item.
  void Reset() {
    _position = 0;
    // Goes through the version check too, so after a change to the dictionary this throws instead
    // of starting afresh.
    ++*this;
  }

 private:
  value_type ItemAt(int slot) const {
    if constexpr (Part == EntryPart::Key) {
      return _dictionary->_entriesKey[slot];
    } else if constexpr (Part == EntryPart::Value) {
      return _dictionary->_entriesValue[slot];
    } else {
      return {_dictionary->_entriesKey[slot], _dictionary->_entriesValue[slot]};
    }
  }

  const Dictionary* _dictionary;
  uint32_t _version;
  int _position = 0;
  std::optional<value_type> _current;
};

/// Throws, before it writes anything, unless there is room for all.
template <class Source>
void CopyItems(const Source& source, std::span<typename Source::value_type> array, int index) {
  // An index equal to the length passes, which allows an empty source to be copied to the very
  // end.
  if (index < 0 || index > std::ssize(array)) throw Engine::OutOfRangeError("ArgumentOutOfRange_Index (index)");
  // With an array of 5 and index 3, two items fit and a third throws.
  if (std::ssize(array) - index < source.Count()) throw Engine::ArgumentError("Arg_ArrayPlusOffTooSmall");
  for (const auto& item : source) array[index++] = item;
}

/// The keys or the values of a `SerializableDictionary`, which must outlive the view. It cannot be changed.
template <class Dictionary, EntryPart Part>
class DictionaryView {
 public:
  using value_type = EntryPartType<Dictionary, Part>;

  explicit DictionaryView(const Dictionary* dictionary) : _dictionary(dictionary) {
    if (!dictionary) throw Engine::ArgumentNullError("dictionary");
  }

  int Count() const { return _dictionary->Count(); }
  bool IsReadOnly() const { return true; }

  bool Contains(const value_type& item) const {
    if constexpr (Part == EntryPart::Key) {
      return _dictionary->ContainsKey(item);
    } else {
      return _dictionary->ContainsValue(item);
    }
  }

  void CopyTo(std::span<value_type> array, int index) const { CopyItems(*this, array, index); }

  void Add(const value_type&) const { RefuseChange(); }
  bool Remove(const value_type&) const { RefuseChange(); }
  void Clear() const { RefuseChange(); }

  // The version is taken here, so a view stays usable after a change, though a walk begun before
  // it does not.
  auto begin() const { return DictionaryEnumerator<Dictionary, Part>(*_dictionary); }
  std::default_sentinel_t end() const { return {}; }

 private:
  // Being marked as never returning lets `Remove` go without a return value.
  [[noreturn]] static void RefuseChange() {
    throw Engine::NotSupportedError(Part == EntryPart::Key ? "NotSupported_KeyCollectionSet"
                                                           : "NotSupported_ValueCollectionSet");
  }

  const Dictionary* _dictionary;
};

}  // namespace Wexlor::Collections::Detail
