#pragma once

#include <functional>
#include <string>

#include "game/core/config/config.h"

namespace Kesto::Brackle {

/// Overwrites the asset with the document that the running application has under the key, if any. It is tried on a copy
/// first: if it cannot be read, or the copy's `CheckPlayable` or `check` throws, it is refused whole, with a warning
/// the first time.
void ApplyRemoteDocument(const std::string& key, Config<>& config, const std::function<void(const Config<>&)>& check);

}  // namespace Kesto::Brackle
