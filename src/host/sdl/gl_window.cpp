/*
 * Starts SDL's video, then opens a window, then makes a context for it. The members are declared
 * in that order, so they are destroyed in reverse and `SDL_Quit` comes last, also when a later
 * step of the constructor throws.
 */
#include "host/sdl/gl_window.h"

#include <string_view>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/platform/application.h"

namespace Engine {
namespace {

// SDL's message is read before the throw unwinds anything, as the clean-up calls SDL again.
[[noreturn]] void Fail(std::string_view problem) { throw IoError(fmt::format("{}: {}", problem, SDL_GetError())); }

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::OffScreen) {
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL then leaves SIGINT and SIGTERM alone instead of turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display");
  // Without a display SDL falls back to drawing off screen, and says nothing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    // The destructor does not run for an object whose constructor throws, so SDL is shut down by
    // hand.
    SDL_Quit();
    throw IoError("there is no display to open a window on");
  }
}

GlWindow::GlWindow(Kind kind, PixelSize size) : _video(kind) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  _window.reset(SDL_CreateWindow(Application::ProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_window) Fail("cannot open a window");
  _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) Fail("OpenGL ES 3 is not available");
}

PixelSize GlWindow::DrawableSize() const {
  PixelSize size;
  // In pixels, which can be more than the window's own units: at a display scale of 2, a 450x800
  // window may give 900x1600.
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

}  // namespace Engine
