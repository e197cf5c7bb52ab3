#pragma once

#include "engine/core/errors.h"
#include "foundation/collections/dictionary_slots.h"
#include "foundation/collections/serializable_dictionary_interface.h"

namespace Wexlor::Collections::Detail {

/// One lookup in a `SerializableDictionary`, kept so that a change need not search again. Any change to the dictionary
/// makes it invalid, one made through the handle itself too.
template <class Dictionary>
class DictionaryEntryHandle {
 public:
  using TKey = typename Dictionary::key_type;
  using TValue = typename Dictionary::mapped_type;

  DictionaryEntryHandle() = default;

  const TKey& Key() const { return _key; }
  /// The value that was stored at the lookup; for an absent key, the one that was given to it.
  const TValue& Value() const { return _value; }
  /// The slot, or -1.
  int Entry() const { return _place.index; }
  bool Exists() const { return Entry() >= 0; }
  bool IsValid() const { return !_life.expired() && _dict->Version() == _version; }

  /// Overwrites or adds the entry. False if the handle is not valid.
  bool SetValue(TValue value) const {
    if (!IsValid()) return false;
    _dict->Store(_place, _key, std::move(value));
    return true;
  }

  /// False if the handle is not valid or the key is absent.
  bool Remove() const { return IsValid() && _dict->Erase(_place); }

  /// A valid handle of the same key. Throws if there is no dictionary any more.
  DictionaryEntryHandle Force() const {
    if (_life.expired()) Engine::ThrowMissingReference();
    return IsValid() ? *this : DictionaryEntryHandle(*_dict, _key, _value);
  }

  bool ForceSetValue() const { return ForceSetValue(_value); }
  bool ForceSetValue(TValue value) const { return Force().SetValue(std::move(value)); }
  bool ForceRemove() const { return Force().Remove(); }

 private:
  friend Dictionary;

  DictionaryEntryHandle(Dictionary& dict, TKey key, TValue value)
      : _dict(&dict),
        _life(dict.Life()),
        _version(dict.Version()),
        _key(std::move(key)),
        _value(std::move(value)),
        _place(dict.Lookup(_key)) {
    if (Exists()) _value = dict._entriesValue[Entry()];
  }

  Dictionary* _dict = nullptr;
  std::weak_ptr<const bool> _life;
  uint32_t _version = 0;
  TKey _key{};
  TValue _value{};
  SlotPlace _place;
};

template <class Dictionary>
class UntypedEntryHandle final : public IEntryHandle {
 public:
  explicit UntypedEntryHandle(DictionaryEntryHandle<Dictionary> handle) : _handle(std::move(handle)) {}

  std::any Key() const override { return _handle.Key(); }
  std::any Value() const override { return _handle.Value(); }
  int Entry() const override { return _handle.Entry(); }
  bool Exists() const override { return _handle.Exists(); }
  bool IsValid() const override { return _handle.IsValid(); }
  bool SetValue(const std::any& value) const override { return Typed(value) && _handle.SetValue(*Typed(value)); }
  bool Remove() const override { return _handle.Remove(); }
  bool ForceSetValue() const override { return _handle.ForceSetValue(); }
  bool ForceSetValue(const std::any& value) const override {
    return Typed(value) && _handle.ForceSetValue(*Typed(value));
  }
  bool ForceRemove() const override { return _handle.ForceRemove(); }

 private:
  static const auto* Typed(const std::any& value) { return std::any_cast<typename Dictionary::mapped_type>(&value); }

  DictionaryEntryHandle<Dictionary> _handle;
};

}  // namespace Wexlor::Collections::Detail
