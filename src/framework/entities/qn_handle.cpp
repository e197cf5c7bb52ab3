/*
 * Formats a handle as text and holds the checks on slot counts, indexes and keys, which throw on
 * failure.
 */
#include "framework/entities/qn_handle.h"

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace Quarn::Core {

std::string QnHandle::ToString() const { return fmt::format("Index: {}, SequentialId: {}", Index, SequentialId); }

size_t Detail::CheckedSlotCount(int size) {
  // Checked while still signed, as -1 would become a huge `size_t`.
  if (size < 0) throw Engine::OutOfRangeError("The number of slots is negative.");
  return size;
}

size_t Detail::SlotOf(QnHandle handle, size_t slotCount) {
  // With 256 slots, index 255 is the last that passes.
  if (handle.Index >= slotCount) throw Engine::OutOfRangeError("The handle's index is outside the table.");
  return handle.Index;
}

void Detail::RequireValidKey(QnHandle key) {
  if (!key.IsValid()) throw Engine::InvalidOperationError("無効なキーです。");
}

void Detail::RequireFreeSlot(QnHandle slot) {
  if (slot.IsValid()) throw Engine::ArgumentError("既にそのキーは登録されています");
}

}  // namespace Quarn::Core
