#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace Engine {

/// Writes the bitmap, whose first row is the picture's bottom as GL reads it, as a PNG file. Throws an `IoError` if the
/// file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace Engine
