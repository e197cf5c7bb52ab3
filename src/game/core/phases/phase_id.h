#pragma once

#include <functional>
#include <string>

#include "foundation/core/string_id.h"

namespace Kesto::Brackle {

/// The name of a phase. Ids are equal when their texts are.
struct PhaseId {
  static const PhaseId Empty;
  static const PhaseId Activate;
  static const PhaseId Deactivate;

  PhaseId() = default;
  explicit PhaseId(Wexlor::StringId id) : Id(std::move(id)) {}

  Wexlor::StringId Id;

  bool IsEmpty() const { return !Id.IsValid(); }
  /// By the texts alone.
  bool operator==(const PhaseId& other) const { return Id.Equals(other.Id); }
};

inline const PhaseId PhaseId::Empty{""};
inline const PhaseId PhaseId::Activate{"Activate"};
inline const PhaseId PhaseId::Deactivate{"Deactivate"};

}  // namespace Kesto::Brackle

template <>
struct std::hash<Kesto::Brackle::PhaseId> {
  size_t operator()(const Kesto::Brackle::PhaseId& id) const noexcept { return std::hash<Wexlor::StringId>()(id.Id); }
};
