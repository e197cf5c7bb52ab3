/*
 * Binds each field of a sling level to its key in the configuration's data, so renaming a key
 * affects stored documents.
 */
#include "game/core/config/sling_level.h"

namespace Kesto::Brackle {

void SlingLevel::Describe(TypeBuilder<SlingLevel>& type) {
  type.Field("level", &SlingLevel::level)
      .Field("velocity", &SlingLevel::velocity)
      .Field("minY", &SlingLevel::minY)
      .Field("maxY", &SlingLevel::maxY)
      .Field("simulatorColor", &SlingLevel::simulatorColor);
}

}  // namespace Kesto::Brackle
