#include "film.h"

#include <fstream>

#include <fmt/core.h>

#include "host/headless/png_file.h"
#include "probe/frame_film.h"

namespace Bench {
namespace {

using namespace Engine;

/// From two frames before a moment: enough to see what comes in over the next quarter of a second.
constexpr int FramesBefore = 2;
constexpr int FramesFilmed = 16;
constexpr int SheetColumns = 4;
constexpr int SheetRows = FramesFilmed / SheetColumns;

std::optional<Bitmap> ReadFilmFrame(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  uint32_t size[2]{};
  if (!in.read(reinterpret_cast<char*>(size), sizeof size)) return std::nullopt;
  Bitmap frame(PixelSize(static_cast<int>(size[0]), static_cast<int>(size[1])));
  if (!in.read(reinterpret_cast<char*>(frame.pixels.data()), std::ssize(frame.pixels) * sizeof(Pixel)))
    return std::nullopt;
  for (Pixel& pixel : frame.pixels) pixel.a = 255;
  return frame;
}

}  // namespace

std::string FilmedFrames(const Rehearsal& rehearsal) {
  std::string frames;
  for (const auto& [frame, what] : rehearsal.moments)
    frames += fmt::format("{} {} ", frame - FramesBefore, FramesFilmed);
  return frames;
}

void MakeFilmSheets(const std::filesystem::path& folder, const Rehearsal& rehearsal) {
  std::ofstream index(folder / "index.txt");
  for (size_t moment = 0; moment < rehearsal.moments.size(); ++moment) {
    const auto& [at, what] = rehearsal.moments[moment];
    const int first = at - FramesBefore;
    std::optional<Bitmap> sheet;
    for (int filmed = 0; filmed < FramesFilmed; ++filmed) {
      const std::optional<Bitmap> frame = ReadFilmFrame(folder / FilmFrameName(first + filmed));
      if (!frame) continue;
      if (!sheet) sheet.emplace(frame->size * PixelSize(SheetColumns, SheetRows));
      // The sheet's rows, like the frames', go from the bottom up: its first row of frames is its top.
      const PixelSize corner(filmed % SheetColumns * frame->size.x,
                             (SheetRows - 1 - filmed / SheetColumns) * frame->size.y);
      for (int y = 0; y < std::min(frame->size.y, sheet->size.y - corner.y); ++y) {
        for (int x = 0; x < std::min(frame->size.x, sheet->size.x - corner.x); ++x)
          sheet->At(corner.x + x, corner.y + y) = frame->At(x, y);
      }
    }
    if (!sheet) continue;
    const std::string name = fmt::format("{:03d}.png", moment);
    SavePng(*sheet, folder / name);
    index << fmt::format("{}  frames {} to {}, from two before \"{}\"\n", name, first, first + FramesFilmed - 1, what);
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".rgba") std::filesystem::remove(entry.path());
  }
}

}  // namespace Bench
