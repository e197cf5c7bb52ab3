#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Every failure is an `IoError` that names the file and the reason.
namespace Engine::Files {

/// Refuses a file that holds more than `maxBytes`, reading no further.
std::string Read(const std::filesystem::path& file, size_t maxBytes = SIZE_MAX);

/// Writes a temporary file, made anew beside it, syncs it and renames it, so that at any moment the file is wholly old
/// or wholly new. Makes the folder if it is missing.
void ReplaceAtomically(const std::filesystem::path& file, std::string_view contents);

/// Adds `line` and a newline to the end of the file in one write, so that the line is there whole or not at all: a
/// write that fails, or stops short on a full disk, is cut off again. A file whose last line is unfinished gets the new
/// line on a line of its own. Makes the file if it is missing.
void AppendLine(const std::filesystem::path& file, std::string_view line);

/// Removes the temporary files that `ReplaceAtomically` left beside `file` in processes that have ended, as a kill
/// before the rename does. The temporary of a process that still runs is left alone, and so is every other file.
/// Failures are ignored.
void RemoveAbandonedTemporaries(const std::filesystem::path& file);

}  // namespace Engine::Files
