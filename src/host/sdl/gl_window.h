#pragma once

#include <memory>

#include <SDL.h>

#include "engine/platform/display.h"

namespace Engine {

/// An SDL window with a current OpenGL ES 3 context. Throws an `IoError` if there can be none.
class GlWindow {
 public:
  enum class Kind { OnScreen, OffScreen };

  GlWindow(Kind kind, PixelSize size);

  SDL_Window* Get() const { return _window.get(); }
  PixelSize DrawableSize() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video() { SDL_Quit(); }
  };

  Video _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace Engine
