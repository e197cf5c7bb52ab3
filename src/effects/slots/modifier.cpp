/*
 * Reads, writes and copies modifier lists as JSON. An array builds the list anew, while an object
 * looks up existing entries by class name and overlays the given fields on a private copy of each.
 */
#include "effects/slots/modifier.h"

namespace Engine {
namespace {

using Pavik::EffectMaterialGenerator::ModifierList;
using Entry = ModifierList::value_type;

// A key without a number means the first of its class, and "SwitchMaskModifier#2" the second. The
// ordinal advances only on entries of that class, since `&&` skips the increment for others.
// Numbers are compared as text, so "#0" and "#02" match nothing and fail.
Entry& EntryNamed(ModifierList& modifiers, std::string_view key, const JsonReader& place) {
  const size_t mark = key.find('#');
  const std::string_view number = mark == std::string_view::npos ? "1" : key.substr(mark + 1);
  int ordinal = 1;
  for (Entry& modifier : modifiers) {
    const bool isOfThatClass = modifier && DynamicTypeOf(*modifier).Name() == key.substr(0, mark);
    if (isOfThatClass && number == std::to_string(ordinal++)) return modifier;
  }
  place.Fail("expected the name of one of the shader's modifiers");
}

}  // namespace

void Codec<ModifierList>::Read(List& value, const JsonReader& json) {
  if (json.IsArray()) {
    value.clear();
    for (const JsonReader& source : json.Elements()) Codec<Entry>::Read(value.emplace_back(), source);
    return;
  }
  for (const auto& [key, fields] : json.Members()) {
    // A copy is changed, because a descriptor may give one modifier to all its slots.
    Entry& modifier = EntryNamed(value, key, fields);
    CopyValue(modifier, Entry(modifier), {});
    Codec<Entry>::Read(modifier, fields);
  }
}

Json Codec<ModifierList>::Write(const List& value) {
  Json::Array array;
  for (const Entry& modifier : value) array.push_back(Codec<Entry>::Write(modifier));
  return array;
}

void Codec<ModifierList>::Copy(List& to, const List& from, const ObjectMap& copies) {
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
}

}  // namespace Engine
