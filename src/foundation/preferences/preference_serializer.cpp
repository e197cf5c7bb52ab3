/*
 * Converts the preference store to and from the bytes of one protobuf message that keeps a
 * separate map for each kind of value. Both directions fill a temporary object map by map, so a
 * new kind of value needs a line in each of them.
 */
#include "foundation/preferences/preference_serializer.h"

#include <utility>

#include "engine/core/errors.h"
#include "foundation/preferences/preference_data_message.h"

namespace Wexlor::UserPreferences {

ByteArray PreferenceMessageSerializer::Serialize(const DeserializedPreferenceDataTransferObject& data) const {
  PreferenceDataMessage message;
  const auto fill = [](auto& field, const auto& map) {
    for (const auto& [key, value] : map) field[key] = value;
  };
  fill(*message.mutable_booldata(), data.BoolData);
  fill(*message.mutable_intdata(), data.IntData);
  fill(*message.mutable_floatdata(), data.FloatData);
  fill(*message.mutable_stringdata(), data.StringData);
  // Byte arrays need a loop of their own because protobuf holds a bytes value as a std::string,
  // which is filled from an iterator pair.
  for (const auto& [key, bytes] : data.ByteArrayData) {
    (*message.mutable_bytearraydata())[key].assign(bytes.begin(), bytes.end());
  }
  const std::string encoded = Encode(message);
  return {encoded.begin(), encoded.end()};
}

DeserializedPreferenceDataTransferObject PreferenceMessageSerializer::Deserialize(const ByteArray& bytes) const {
  PreferenceDataMessage message;
  // The parser takes its length as an int, so a size beyond that range is refused before the cast
  // could change it. Zero bytes pass both tests, as they encode a message with no fields set.
  if (!std::in_range<int>(bytes.size()) || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw Engine::FormatError("The preferences are not a valid PreferenceDataMessage.");
  }
  DeserializedPreferenceDataTransferObject data;
  data.BoolData.insert(message.booldata().begin(), message.booldata().end());
  data.IntData.insert(message.intdata().begin(), message.intdata().end());
  data.FloatData.insert(message.floatdata().begin(), message.floatdata().end());
  data.StringData.insert(message.stringdata().begin(), message.stringdata().end());
  // Indexing creates the entry even when the text is empty, so a key that holds an empty array is
  // kept.
  for (const auto& [key, text] : message.bytearraydata()) data.ByteArrayData[key].assign(text.begin(), text.end());
  return data;
}

}  // namespace Wexlor::UserPreferences
