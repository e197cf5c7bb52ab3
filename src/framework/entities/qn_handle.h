#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Quarn::Core {

/// Names an object in a `QnHandleManager` without holding it, and goes stale when the object is given back. It means
/// something only to the manager that issued it.
struct QnHandle {
  static constexpr int SequentialIdBit = 32;
  static const QnHandle Invalid;

  constexpr QnHandle() = default;
  constexpr QnHandle(uint16_t type, uint16_t index, uint32_t sequentialId)
      : Index(index), SequentialId(uint64_t{type} << SequentialIdBit | sequentialId) {}

  /// The slot in the manager's table.
  uint16_t Index = 0;
  /// The manager's type, above its count of issues.
  uint64_t SequentialId = 0;

  constexpr bool IsValid() const { return SequentialId != 0; }
  constexpr uint16_t Type() const { return static_cast<uint16_t>(SequentialId >> SequentialIdBit); }
  constexpr uint64_t InternalUniqueId() const { return SequentialId; }

  /// The index takes no part.
  constexpr bool Equals(QnHandle other) const { return SequentialId == other.SequentialId; }
  constexpr bool operator==(QnHandle other) const { return Equals(other); }

  std::string ToString() const;
};

inline constexpr QnHandle QnHandle::Invalid{};

/// An object that keeps the handle which a manager has issued for it.
class IQnHandleManaged {
 public:
  virtual ~IQnHandleManaged() = default;
  virtual QnHandle ThisHandle() const = 0;
  virtual void SetThisHandle(QnHandle handle) = 0;
};

/// What the containers that are keyed by a manager's handles need to know of it.
class IQnHandleManager {
 public:
  virtual ~IQnHandleManager() = default;
  virtual int BufferSize() const = 0;
  virtual uint16_t Type() const = 0;
};

namespace Detail {
/// Throws for a negative size.
size_t CheckedSlotCount(int size);
/// The handle's index. Throws if a table of that size has no such slot.
size_t SlotOf(QnHandle handle, size_t slotCount);
/// Throws for the invalid handle.
void RequireValidKey(QnHandle key);
/// Throws if the slot holds any handle, even a stale one.
void RequireFreeSlot(QnHandle slot);
}  // namespace Detail

}  // namespace Quarn::Core

template <>
struct std::hash<Quarn::Core::QnHandle> {
  size_t operator()(Quarn::Core::QnHandle handle) const noexcept { return std::hash<uint64_t>()(handle.SequentialId); }
};
