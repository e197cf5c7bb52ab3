#pragma once

#include "foundation/preferences/preference_data.h"

namespace Wexlor::UserPreferences {

/// Turns a whole store into bytes and back.
class IPreferenceSerializer {
 public:
  virtual ~IPreferenceSerializer() = default;

  virtual ByteArray Serialize(const DeserializedPreferenceDataTransferObject& data) const = 0;
  /// No bytes are an empty store.
  virtual DeserializedPreferenceDataTransferObject Deserialize(const ByteArray& bytes) const = 0;
};

/// The form that PreferenceDataMessage.proto describes. Fields of other numbers are dropped, and bytes that are not
/// such a message are a `FormatError`.
class PreferenceMessageSerializer final : public IPreferenceSerializer {
 public:
  ByteArray Serialize(const DeserializedPreferenceDataTransferObject& data) const override;
  DeserializedPreferenceDataTransferObject Deserialize(const ByteArray& bytes) const override;
};

}  // namespace Wexlor::UserPreferences
