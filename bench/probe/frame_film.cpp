/*
 * Reads the window's pixels back and writes them, shrunk, to one file a frame. The folder and the
 * list of frames come from environment variables that are each looked up once, on first need, and
 * then remembered. FilmFrame needs the window's context current and has to run before the buffers
 * are swapped.
 */
#include "frame_film.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Bench {
namespace {

std::vector<std::pair<int, int>> FilmedRanges() {
  std::vector<std::pair<int, int>> ranges;
  const char* at = std::getenv("FRAME_PROBE_FILM_AT");
  std::istringstream list(at ? at : "");
  // "98 32" becomes the range from 98 up to but not including 130. A number without a partner, or
  // anything that is not a number, ends the list.
  for (int first = 0, count = 0; list >> first >> count;) ranges.emplace_back(first, first + count);
  return ranges;
}

bool IsFilmed(int frame) {
  static const std::vector<std::pair<int, int>> ranges = FilmedRanges();
  for (const auto& [first, end] : ranges) {
    if (frame >= first && frame < end) return true;
  }
  return false;
}

}  // namespace

void FilmFrame(SDL_Window* window, int scriptFrame) {
  static const char* folder = std::getenv("FRAME_PROBE_FILM");
  if (!folder || !IsFilmed(scriptFrame)) return;
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  // The program's own read framebuffer is noted and bound again afterwards, so filming does not
  // disturb its rendering.
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<uint8_t> frame(static_cast<size_t>(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));

  // The division drops what does not fill a block: a width of 1082 gives 270 and leaves out the
  // last two columns.
  const uint32_t size[2]{static_cast<uint32_t>(width / FilmShrink), static_cast<uint32_t>(height / FilmShrink)};
  std::vector<uint8_t> shrunk(static_cast<size_t>(size[0]) * size[1] * 4);
  for (uint32_t y = 0; y < size[1]; ++y) {
    for (uint32_t x = 0; x < size[0]; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < FilmShrink; ++dy) {
          for (int dx = 0; dx < FilmShrink; ++dx) {
            sum += frame[((y * FilmShrink + dy) * width + x * FilmShrink + dx) * 4 + channel];
          }
        }
        // This is the mean of 16 samples; their sum is at most 4080, so the result fits in a byte.
        shrunk[(y * size[0] + x) * 4 + channel] = static_cast<uint8_t>(sum / (FilmShrink * FilmShrink));
      }
    }
  }
  std::ofstream file(std::string(folder) + "/" + FilmFrameName(scriptFrame), std::ios::binary);
  file.write(reinterpret_cast<const char*>(size), sizeof size);
  file.write(reinterpret_cast<const char*>(shrunk.data()), static_cast<std::streamsize>(shrunk.size()));
}

}  // namespace Bench
