#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Writes an integer by a picture: each '0' is a digit that is always shown, and a ',' asks for thousands
/// separators. So "00" gives 05 and "#,0" gives 1,234. An empty picture gives the plain number.
std::string FormatNumber(int64_t value, std::string_view picture = {});

}  // namespace Engine
