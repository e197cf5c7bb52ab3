/*
 * Makes random version 4 identifiers from the shared generator and prints them in hexadecimal.
 */
#include "engine/core/guid.h"

#include <fmt/core.h>

#include "engine/core/random.h"

namespace Engine {

Guid Guid::New() {
  RandomGenerator& random = RandomGenerator::Shared();
  const uint64_t high = (random.Next64() & ~uint64_t{0xf000}) | 0x4000;
  // The shift clears the top two bits; setting bit 63 makes them binary 10.
  return {high, random.Next64() >> 2 | uint64_t{1} << 63};
}

std::string Guid::ToString() const {
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                     low & 0xffff'ffff'ffff);
}

}  // namespace Engine
