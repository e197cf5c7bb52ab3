#pragma once

#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

// Records to and from JSON text, by their descriptions. Members that name no field are ignored; text that is not a JSON
// object, or a member of the wrong type, is a `JsonError`.
namespace Engine {

namespace Detail {
void OverwriteFromJson(std::string_view text, const Type& type, void* object);
}

template <class T>
std::string ToJson(const T& record, bool indented = false) {
  return Json(WriteFields(DynamicTypeOf(record), MostDerived(record))).ToString(indented);
}

template <class T>
T FromJson(std::string_view text) {
  T record{};
  ReadFields(TypeOf<T>(), &record, JsonReader(Json::Parse(text)));
  return record;
}

/// Changes the fields that the text names. After an error the record is as it was.
template <class T>
void OverwriteFromJson(std::string_view text, T& record) {
  Detail::OverwriteFromJson(text, DynamicTypeOf(record), MostDerived(record));
}

}  // namespace Engine
