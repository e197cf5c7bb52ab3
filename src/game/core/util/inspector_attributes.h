#pragma once

#include <cstdint>
#include <string>

// Notes on a field's description, for tools that show it: `type.Field("icon", &Item::icon, AssetPathAttribute{})`.
namespace Kesto::Brackle {

/// The text is a resource path.
struct AssetPathAttribute {};

enum class HelpBoxType : int32_t { None = 0, Info = 1, Warning = 2, Error = 3 };

/// A message to show above the field.
struct HelpBoxAttribute {
  std::string Message;
  HelpBoxType Type = HelpBoxType::None;
  /// Among the field's other notes.
  int order = 0;
};

/// The field is shown, and cannot be edited.
struct ReadonlyAttribute {};

}  // namespace Kesto::Brackle
