#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Every failure is an `IoError` that names the file and the reason.
namespace Engine::Files {

std::string Read(const std::filesystem::path& file);

/// Writes a temporary file, syncs it and renames it, so that at any moment the file is wholly old or wholly new.
/// Makes the folder if it is missing.
void ReplaceAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace Engine::Files
