/*
 * Gives `BRACKLE_SOURCE_DIR` as a filesystem path.
 */
#include "support/source_folder.h"

namespace Testing {

std::filesystem::path SourceFolder() { return BRACKLE_SOURCE_DIR; }

}  // namespace Testing
