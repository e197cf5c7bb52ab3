/*
 * Sizes hash tables from a sorted list of primes, roughly doubling them on growth.
 */
#include "foundation/collections/serializable_dictionary_hash_helpers.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/errors.h"

namespace Wexlor::Collections::SerializableDictionaryHashHelpers {

int GetPrime(int min) {
  if (min < 0) throw Engine::ArgumentError("Arg_HTCapacityOverflow");
  const auto prime = std::ranges::lower_bound(Primes, min);
  // Beyond the last listed prime, `min` itself is used, prime or not.
  return prime == Primes.end() ? min : *prime;
}

int ExpandPrime(int oldSize) {
  const uint32_t doubled = 2 * static_cast<uint32_t>(oldSize);
  if (doubled > MaxPrimeArrayLength && oldSize < MaxPrimeArrayLength) return MaxPrimeArrayLength;
  // Once `oldSize` has reached the cap, a doubling past the int range turns negative here, so
  // `GetPrime` throws.
  return GetPrime(static_cast<int>(doubled));
}

}  // namespace Wexlor::Collections::SerializableDictionaryHashHelpers
