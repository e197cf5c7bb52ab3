#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Wexlor::UserPreferences {

using ByteArray = std::vector<uint8_t>;
using PreferenceValue = std::variant<bool, int32_t, float, std::string, ByteArray>;

template <class T>
using PreferenceMap = std::map<std::string, T, std::less<>>;

/// A whole store on its way between the repository and the serializer.
struct DeserializedPreferenceDataTransferObject {
  /// The result shares nothing with its sources.
  static DeserializedPreferenceDataTransferObject CopyFrom(const PreferenceMap<bool>& boolData,
                                                           const PreferenceMap<int32_t>& intData,
                                                           const PreferenceMap<float>& floatData,
                                                           const PreferenceMap<std::string>& stringData,
                                                           const PreferenceMap<ByteArray>& byteArrayData) {
    return {boolData, intData, floatData, stringData, byteArrayData};
  }

  PreferenceMap<bool> BoolData;
  PreferenceMap<int32_t> IntData;
  PreferenceMap<float> FloatData;
  PreferenceMap<std::string> StringData;
  PreferenceMap<ByteArray> ByteArrayData;
};

}  // namespace Wexlor::UserPreferences
