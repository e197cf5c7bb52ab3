#include "foundation/preferences/preference_repository.h"

#include <array>
#include <bit>
#include <tuple>

#include "engine/core/errors.h"

namespace Wexlor::UserPreferences {
namespace {

/// Refuses overlong forms, surrogates and code points above U+10FFFF, as the file's parser does.
bool IsUtf8(std::string_view text) {
  constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
  while (!text.empty()) {
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::countl_one(lead);
    if (length == 0) {
      text.remove_prefix(1);
      continue;
    }
    if (length == 1 || length > 4 || length > text.size()) return false;
    char32_t point = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    if (point < SmallestOfLength[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    text.remove_prefix(length);
  }
  return true;
}

auto MapsOf(auto& data) {
  return std::tie(data.BoolData, data.IntData, data.FloatData, data.StringData, data.ByteArrayData);
}

void ForEachMap(auto& data, auto visit) {
  std::apply([&](auto&... maps) { (visit(maps), ...); }, MapsOf(data));
}

template <class T>
const T* FindIn(const PreferenceMap<T>& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

PreferenceRepository::PreferenceRepository(std::shared_ptr<IPreferenceSerializer> serializer,
                                           std::shared_ptr<IPreferenceFile> file)
    : _serializer(std::move(serializer)),
      _file(std::move(file)),
      _data(Engine::Require(_serializer).Deserialize(Engine::Require(_file).Read())) {}

PreferenceRepository::PreferenceRepository(const std::filesystem::path& file)
    : PreferenceRepository(std::make_shared<PreferenceMessageSerializer>(),
                           std::make_shared<LocalPreferenceFile>(file)) {}

void PreferenceRepository::Save() { _file->Write(_serializer->Serialize(_data)); }

void PreferenceRepository::DeleteAll() {
  _data = {};
  _file->Delete();
}

bool PreferenceRepository::Contains(std::string_view key) const {
  return std::apply([&](const auto&... maps) { return (maps.contains(key) || ...); }, MapsOf(_data));
}

void PreferenceRepository::Remove(std::string_view key) {
  // The view may be of a stored text that is about to go.
  ForEachMap(_data, [owned = std::string(key)](auto& map) { map.erase(owned); });
}

std::vector<std::string> PreferenceRepository::GetAllKeys() const {
  std::vector<std::string> keys;
  ForEachMap(_data, [&](const auto& map) {
    for (const auto& entry : map) keys.push_back(entry.first);
  });
  return keys;
}

void PreferenceRepository::Set(std::string key, PreferenceValue value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!IsUtf8(key) || (text && !IsUtf8(*text))) {
    throw Engine::ArgumentError("A preference's key and text must be valid UTF-8.");
  }
  Remove(key);
  std::visit(
      [&]<class T>(T& typed) { std::get<PreferenceMap<T>&>(MapsOf(_data)).emplace(std::move(key), std::move(typed)); },
      value);
}

const bool* PreferenceRepository::Find(std::string_view key, std::type_identity<bool>) const {
  return FindIn(_data.BoolData, key);
}

const int32_t* PreferenceRepository::Find(std::string_view key, std::type_identity<int32_t>) const {
  return FindIn(_data.IntData, key);
}

const float* PreferenceRepository::Find(std::string_view key, std::type_identity<float>) const {
  return FindIn(_data.FloatData, key);
}

const std::string* PreferenceRepository::Find(std::string_view key, std::type_identity<std::string>) const {
  return FindIn(_data.StringData, key);
}

const ByteArray* PreferenceRepository::Find(std::string_view key, std::type_identity<ByteArray>) const {
  return FindIn(_data.ByteArrayData, key);
}

}  // namespace Wexlor::UserPreferences
