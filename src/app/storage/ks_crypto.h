#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"

/// Scrambling with a repeating key, which undoes itself. It keeps a value from a casual look, and no more.
namespace Kesto::Core::KsCrypto {

inline std::vector<uint8_t> EncryptXor(std::span<const uint8_t> bytes, std::span<const uint8_t> key) {
  if (key.empty() && !bytes.empty()) throw Engine::OutOfRangeError("The key is empty.");
  std::vector<uint8_t> result(bytes.begin(), bytes.end());
  for (size_t i = 0; i < result.size(); ++i) result[i] ^= key[i % key.size()];
  return result;
}

inline std::vector<uint8_t> EncryptXor(std::span<const uint8_t> bytes, std::string_view key) {
  return EncryptXor(bytes, std::vector<uint8_t>(key.begin(), key.end()));
}

inline std::vector<uint8_t> EncryptXor(std::string_view value, std::string_view key) {
  return EncryptXor(std::vector<uint8_t>(value.begin(), value.end()), key);
}

}  // namespace Kesto::Core::KsCrypto
