#include "foundation/preferences/preference_data_message.h"

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/json_util.h>

#include "engine/core/errors.h"

namespace Wexlor::UserPreferences {

std::string Encode(const PreferenceDataMessage& message) {
  std::string bytes;
  // The streams settle the string's length only when they end.
  {
    google::protobuf::io::StringOutputStream output(&bytes);
    google::protobuf::io::CodedOutputStream coded(&output);
    coded.SetSerializationDeterministic(true);
    if (!message.SerializeToCodedStream(&coded)) throw Engine::FormatError("The preferences are too large to encode.");
  }
  return bytes;
}

std::string ToString(const PreferenceDataMessage& message) {
  std::string text;
  const auto status = google::protobuf::util::MessageToJsonString(message, &text);
  if (!status.ok()) throw Engine::FormatError(status.ToString());
  return text;
}

}  // namespace Wexlor::UserPreferences
