/*
 * Formats integers by counting the picture's zeros and looking for a comma.
 */
#include "engine/core/number_format.h"

#include <algorithm>

#include <fmt/core.h>

namespace Engine {

std::string FormatNumber(int64_t value, std::string_view picture) {
  // Negating as unsigned also works for the lowest int64_t, whose magnitude int64_t cannot hold.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = fmt::format("{:0{}}", magnitude, std::max<ptrdiff_t>(1, std::ranges::count(picture, '0')));
  if (picture.find(',') != std::string_view::npos) {
    for (size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, 1, ',');
  }
  if (value < 0) text.insert(0, 1, '-');
  return text;
}

}  // namespace Engine
