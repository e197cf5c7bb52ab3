#pragma once

#include <string>

namespace Kesto::Brackle {

/// At least two digits: "05".
std::string FormatShotCount(int count);

/// Minutes and seconds: "01:16".
std::string FormatClock(int seconds);

}  // namespace Kesto::Brackle
