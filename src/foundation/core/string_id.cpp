/*
 * Hashes and compares the texts behind the string ids, and loads and saves the serialized kind.
 * Hashing and comparison fold letters the same way, so texts that are equal when case is ignored
 * also have equal hashes, which the comparison of ids relies on.
 */
#include "foundation/core/string_id.h"

#include "engine/core/type_builder.h"

namespace Wexlor {
namespace {

unsigned char Fold(unsigned char letter, bool ignoresCase) {
  return ignoresCase && letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
}

}  // namespace

int32_t Detail::HashText(std::string_view text, bool ignoresCase) {
  // The same as for a stored id that has no text.
  if (text.empty()) return 0;

  // FNV-1a.
  uint32_t hash = 2166136261u;
  // Folding first gives "Idle" and "IDLE" one hash. The product wraps modulo 2 to the 32nd, as
  // unsigned arithmetic does.
  for (const char letter : text) hash = (hash ^ Fold(letter, ignoresCase)) * 16777619u;
  return static_cast<int32_t>(hash);
}

bool Detail::AreEqualTexts(std::string_view left, std::string_view right, bool ignoresCase) {
  if (!ignoresCase) return left == right;
  return std::ranges::equal(left, right, [](char a, char b) { return Fold(a, true) == Fold(b, true); });
}

void SerializedStringId::Describe(Engine::TypeBuilder<SerializedStringId>& type) {
  // The hash is a described field, but it is worked out again from the text after loading.
  type.Field("_value", &SerializedStringId::_value)
      .Field("_hashCode", &SerializedStringId::_hashCode)
      .AfterLoad([](SerializedStringId& id) { id._hashCode = Detail::HashText(id._value, false); });
}

}  // namespace Wexlor

void Engine::Codec<Wexlor::SerializedStringId>::Read(Wexlor::SerializedStringId& value, const JsonReader& json) {
  // Assigning a bare text builds a new id, which computes its hash.
  if (json.IsString()) {
    value = json.String();
  } else {
    ReadFields(TypeOf<Wexlor::SerializedStringId>(), &value, json);
  }
}

Engine::Json Engine::Codec<Wexlor::SerializedStringId>::Write(const Wexlor::SerializedStringId& value) {
  // Writes the form with fields, not the bare text that Read also accepts.
  return WriteFields(TypeOf<Wexlor::SerializedStringId>(), &value);
}
