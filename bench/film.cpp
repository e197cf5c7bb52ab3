/*
 * Turns a rehearsal's moments into stretches of frames, and the frames filmed for them into
 * sheets. StretchOf alone decides a stretch, so the list from FilmedFrames and the file names that
 * MakeFilmSheets looks up agree as long as both get the same rehearsal. A frame whose file is
 * missing or cut short is skipped, and its cell on the sheet is left as it was.
 */
#include "film.h"

#include <fstream>

#include <fmt/core.h>

#include "host/headless/png_file.h"
#include "probe/frame_film.h"

namespace Bench {
namespace {

using namespace Engine;

/// From two frames before a moment to the next moment, or a second at most: what comes in as the game answers.
constexpr int FramesBefore = 2;
constexpr int MostFramesFilmed = 64;
constexpr int SheetColumns = 4;
constexpr int SheetRows = 4;

struct Stretch {
  int first;
  int count;
};

// Moments at frames 100 and 130 give the first {98, 32}, frames 98 to 129. A last moment at 100
// would get 66 frames, which the clamp cuts to 64, so it ends at 161.
Stretch StretchOf(const Rehearsal& rehearsal, size_t moment) {
  const int at = rehearsal.moments[moment].first;
  const int next = moment + 1 < rehearsal.moments.size() ? rehearsal.moments[moment + 1].first : at + MostFramesFilmed;
  return {at - FramesBefore, std::clamp(next - at + FramesBefore, 1, MostFramesFilmed)};
}

std::optional<Bitmap> ReadFilmFrame(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  uint32_t size[2]{};
  if (!in.read(reinterpret_cast<char*>(size), sizeof size)) return std::nullopt;
  Bitmap frame(PixelSize(static_cast<int>(size[0]), static_cast<int>(size[1])));
  if (!in.read(reinterpret_cast<char*>(frame.pixels.data()), std::ssize(frame.pixels) * sizeof(Pixel)))
    return std::nullopt;
  // The alpha that was read back is whatever the framebuffer held, so it is made opaque for the
  // sheet.
  for (Pixel& pixel : frame.pixels) pixel.a = 255;
  return frame;
}

/// The frames in reading order, the first at the top left; empty if the program did not get that far.
std::optional<Bitmap> SheetOf(const std::filesystem::path& folder, int first, int count) {
  std::optional<Bitmap> sheet;
  for (int filmed = 0; filmed < count; ++filmed) {
    const std::optional<Bitmap> frame = ReadFilmFrame(folder / FilmFrameName(first + filmed));
    if (!frame) continue;
    // The first frame that can be read fixes the sheet's size, with room for all sixteen even if
    // fewer follow.
    if (!sheet) sheet.emplace(frame->size * PixelSize(SheetColumns, SheetRows));
    // Rows go from the bottom up, in the sheet as in the frames.
    const PixelSize corner(filmed % SheetColumns * frame->size.x,
                           (SheetRows - 1 - filmed / SheetColumns) * frame->size.y);
    // Frame 5 of a sheet goes to column 1 of the second row from the top, corner (w, 2h). The
    // limits clip a frame that would reach past the sheet's edge.
    for (int y = 0; y < std::min(frame->size.y, sheet->size.y - corner.y); ++y) {
      for (int x = 0; x < std::min(frame->size.x, sheet->size.x - corner.x); ++x)
        sheet->At(corner.x + x, corner.y + y) = frame->At(x, y);
    }
  }
  return sheet;
}

}  // namespace

std::string FilmedFrames(const Rehearsal& rehearsal) {
  std::string frames;
  for (size_t moment = 0; moment < rehearsal.moments.size(); ++moment) {
    const Stretch stretch = StretchOf(rehearsal, moment);
    frames += fmt::format("{} {} ", stretch.first, stretch.count);
  }
  return frames;
}

void MakeFilmSheets(const std::filesystem::path& folder, const Rehearsal& rehearsal) {
  std::ofstream index(folder / "index.txt");
  for (size_t moment = 0; moment < rehearsal.moments.size(); ++moment) {
    const Stretch stretch = StretchOf(rehearsal, moment);
    for (int first = stretch.first, sheet = 1; first < stretch.first + stretch.count;
         first += SheetColumns * SheetRows, ++sheet) {
      const int count = std::min(SheetColumns * SheetRows, stretch.first + stretch.count - first);
      const std::optional<Bitmap> frames = SheetOf(folder, first, count);
      if (!frames) continue;
      const std::string name = fmt::format("{:03d}-{}.png", moment, sheet);
      SavePng(*frames, folder / name);
      index << fmt::format("{}  frames {} to {}, after \"{}\"\n", name, first, first + count - 1,
                           rehearsal.moments[moment].second);
    }
  }
  // The frames go only after every sheet is made, because neighbouring stretches overlap: the one
  // from 98 to 129 and the next, from 128, both read frames 128 and 129.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".rgba") std::filesystem::remove(entry.path());
  }
}

}  // namespace Bench
