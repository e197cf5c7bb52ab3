#pragma once

#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/codec.h"

namespace Quarn::Core {

/// The standard hash map, under the framework's name and with all its constructors: empty, a copy, with a capacity, and
/// each of those with a way to hash and compare keys.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class Equal = std::equal_to<TKey>>
class QnStructDictionary final : public std::unordered_map<TKey, TValue, Hash, Equal> {
 public:
  using QnStructDictionary::unordered_map::unordered_map;

  QnStructDictionary() = default;
  QnStructDictionary(const Hash& hash, const Equal& equal) : QnStructDictionary::unordered_map(0, hash, equal) {}

  template <class Dictionary>
    requires requires { typename Dictionary::mapped_type; }
  explicit QnStructDictionary(const Dictionary& dictionary, const Hash& hash = {}, const Equal& equal = {})
      : QnStructDictionary::unordered_map(dictionary.begin(), dictionary.end(), dictionary.size(), hash, equal) {}

  /// From stored data: an array of [key, value] pairs.
  explicit QnStructDictionary(const Engine::JsonReader& stored) {
    for (const Engine::JsonReader& pair : stored.Elements()) {
      const auto parts = pair.Elements();
      if (parts.size() != 2) pair.Fail("expected a key and a value");
      TKey key{};
      Engine::Codec<TKey>::Read(key, parts[0]);
      const auto [entry, isNew] = this->try_emplace(std::move(key));
      if (!isNew) pair.Fail("expected a key that is not there already");
      Engine::Codec<TValue>::Read(entry->second, parts[1]);
    }
  }
};

}  // namespace Quarn::Core
