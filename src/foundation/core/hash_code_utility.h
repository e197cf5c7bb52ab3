#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <initializer_list>

namespace Wexlor::HashCodeUtility {

/// One hash from two or more. Their order matters.
constexpr int32_t Combine(int32_t first, int32_t second, std::convertible_to<int32_t> auto... rest) {
  auto hash = static_cast<uint32_t>(first);
  for (const int32_t next : {second, static_cast<int32_t>(rest)...}) {
    hash = (std::rotl(hash, 5) + hash) ^ static_cast<uint32_t>(next);
  }
  return static_cast<int32_t>(hash);
}

}  // namespace Wexlor::HashCodeUtility
