/*
 * Does the component work of the vector types on plain spans, whatever their size. Equality
 * compares `HashOf` values, so vectors that are equal here also hash alike.
 */
#include "framework/math/qn_vector.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/errors.h"

namespace Quarn::Core::Detail {
namespace {

/// The same for floats that are equal: both zeros, and every not-a-number.
int HashOf(float value) {
  if (value == 0) return 0;
  return std::bit_cast<int>(std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value);
}

}  // namespace

float ComponentAt(std::span<const float> values, size_t index) {
  if (index >= values.size()) throw Engine::OutOfRangeError("The array has too few components.");
  return values[index];
}

void ThrowNoVectors() { throw Engine::OutOfRangeError("The array is empty."); }

bool ComponentsEqual(std::span<const float> a, std::span<const float> b) {
  return std::ranges::equal(a, b, {}, HashOf, HashOf);
}

// Needs at least two components. The shifts make the order count: without them, (1, 2) and (2, 1)
// would hash alike.
int HashComponents(std::span<const float> components) {
  int hash = HashOf(components[0]) ^ HashOf(components[1]) << 2;
  if (components.size() > 2) hash ^= HashOf(components[2]) >> 2;
  if (components.size() > 3) hash ^= HashOf(components[3]) >> 1;
  return hash;
}

std::string ComponentsToString(std::span<const float> components) {
  std::string text;
  // The literal below has letters for at most four components.
  for (size_t i = 0; i < components.size(); ++i)
    text += fmt::format("{}{}: {}", i ? ", " : "", "XYZW"[i], components[i]);
  return text;
}

}  // namespace Quarn::Core::Detail
