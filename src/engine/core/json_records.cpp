#include "engine/core/json_records.h"

namespace Engine {

void Detail::OverwriteFromJson(std::string_view text, const Type& type, void* object) {
  const Json document = Json::Parse(text);
  const JsonReader json(document);
  // A rehearsal on a copy finds any error before the record is touched.
  const std::shared_ptr<void> copy = type.Construct();
  CopyFields(type, copy.get(), object);
  ReadFields(type, copy.get(), json);
  ReadFields(type, object, json);
}

}  // namespace Engine
