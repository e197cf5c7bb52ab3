#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/core/type.h"

namespace Wexlor::Collections {

/// A `SerializableDictionary::EntryHandle` without its types. A value of another type is refused with false.
class IEntryHandle {
 public:
  virtual ~IEntryHandle() = default;

  virtual std::any Key() const = 0;
  virtual std::any Value() const = 0;
  virtual int Entry() const = 0;
  virtual bool Exists() const = 0;
  virtual bool IsValid() const = 0;
  virtual bool SetValue(const std::any& value) const = 0;
  virtual bool Remove() const = 0;
  virtual bool ForceSetValue() const = 0;
  virtual bool ForceSetValue(const std::any& value) const = 0;
  virtual bool ForceRemove() const = 0;
};

/// A `SerializableDictionary` as editing tools see it: entries by their slot, and one pending pair, the "temp".
class ISerializableDictionary {
 public:
  virtual ~ISerializableDictionary() = default;

  /// Whether what was loaded has arrays, counts or chains that do not fit together.
  virtual bool Corrupted() const = 0;
  virtual const Engine::Type& KeyType() const = 0;
  virtual const Engine::Type& ValueType() const = 0;
  /// Raised by every change.
  virtual uint32_t Version() const = 0;

  virtual int Count() const = 0;
  /// The slots used so far, free ones included.
  virtual int EntryCount() const = 0;
  virtual bool EntryIsValid(int entry) const = 0;
  /// Looks up the key that is stored in the slot; outside the arrays, the default key.
  virtual std::unique_ptr<IEntryHandle> GetEntryAt(int entry) = 0;
  virtual std::unique_ptr<IEntryHandle> GetEntryByTempKey() = 0;

  /// Starts afresh, at the smallest capacity or at about the present one.
  virtual void Clear(bool resetCapacity) = 0;

  virtual void ResetTemp() = 0;
  /// Adds the pending pair, which then shares no record with the entry.
  virtual void AddTemp() = 0;
  /// Makes the pending pair a copy of the slot; outside the arrays, resets it.
  virtual void EntryToTemp(int entry) = 0;
};

}  // namespace Wexlor::Collections
