#pragma once

#include <filesystem>

namespace Testing {

/// The root of the repository.
std::filesystem::path SourceFolder();

}  // namespace Testing
