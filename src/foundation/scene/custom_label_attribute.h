#pragma once

#include <string>

namespace Wexlor {

/// Annotates a stored field with its caption for an authoring tool. It has no effect at run time.
struct CustomLabelAttribute {
  std::string Content;
};

}  // namespace Wexlor
