/*
 * Encodes a bitmap as a PNG in memory and then writes it in one go. The rows are put in PNG order,
 * deflated with zlib and wrapped in chunks, each with its own length and checksum. The file is
 * opened once the encoding has succeeded, so a failed compression leaves an earlier file as it
 * was.
 */
#include "host/headless/png_file.h"

#include <fstream>

#include <fmt/core.h>
#include <zlib.h>

#include "engine/core/errors.h"

namespace Engine {
namespace {

// Highest byte first, as PNG wants its numbers: 750 becomes 00 00 02 EE.
void AppendBigEndian(std::string& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  AppendBigEndian(png, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so the start is taken after the
  // length.
  const size_t start = png.size();
  png.append(type);
  png.append(data);
  AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), png.size() - start));
}

/// A PNG file of eight-bit RGBA rows, each unfiltered.
std::string EncodePng(const Bitmap& bitmap) {
  std::vector<uint8_t> rows;
  rows.reserve(static_cast<size_t>(bitmap.size.x * 4 + 1) * bitmap.size.y);
  // PNG begins with the top row and the bitmap with the bottom one, so the rows are taken from the
  // last to the first.
  for (int y = bitmap.size.y - 1; y >= 0; --y) {
    // Filter type 0, which PNG expects ahead of each row. A 2x2 picture thus takes 2 * (2 * 4 + 1)
    // = 18 bytes.
    rows.push_back(0);
    const auto* row = reinterpret_cast<const uint8_t*>(&bitmap.pixels[static_cast<size_t>(y) * bitmap.size.x]);
    rows.insert(rows.end(), row, row + bitmap.size.x * 4);
  }
  // Goes in as the room there is and comes back as the bytes used, hence the resize below.
  uLongf packedSize = compressBound(rows.size());
  std::vector<uint8_t> packed(packedSize);
  if (compress(packed.data(), &packedSize, rows.data(), rows.size()) != Z_OK) throw IoError("cannot compress a PNG");
  packed.resize(packedSize);

  std::string header;
  AppendBigEndian(header, bitmap.size.x);
  AppendBigEndian(header, bitmap.size.y);
  // Eight bits a channel, RGBA, deflated, filtered per row, not interlaced.
  header.append({8, 6, 0, 0, 0});
  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", {reinterpret_cast<const char*>(packed.data()), packed.size()});
  AppendChunk(png, "IEND", {});
  return png;
}

}  // namespace

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const std::string png = EncodePng(bitmap);
  std::ofstream out(file, std::ios::binary);
  // Flushed here because the destructor would swallow an error in writing what is still buffered.
  if (!out.write(png.data(), std::ssize(png)) || !out.flush())
    throw IoError(fmt::format("cannot write {}", file.string()));
}

}  // namespace Engine
