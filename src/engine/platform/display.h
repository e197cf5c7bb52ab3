#pragma once

#include <memory>
#include <optional>

#include <glm/ext/vector_int2.hpp>

namespace Engine {

using PixelSize = glm::ivec2;

/// The pixels of a frame buffer that show the screen, from its bottom left. The rest is letterbox.
struct Viewport {
  PixelSize origin;
  PixelSize size;
};

/// An OpenGL ES 3 context of its own for another thread, alike in every setting to the display's, which draws into a
/// surface that nobody sees, of the same format as the display's.
class SideContext {
 public:
  virtual ~SideContext() = default;

  /// Makes it current on the calling thread, which must release it before it is destroyed.
  virtual void MakeCurrent() = 0;
  /// For a thread that is done with it and draws no more.
  virtual void Release() = 0;
};

/// Where frames go: an OpenGL ES 3 context with depth and stencil buffers, current for as long as the display exists.
class Display {
 public:
  virtual ~Display() = default;

  /// Empty while nothing would be seen.
  virtual std::optional<Viewport> BeginFrame() = 0;
  virtual void Present() = 0;
  /// Empty where there can be none. The display's own context stays current.
  virtual std::unique_ptr<SideContext> OpenSideContext() { return nullptr; }
};

}  // namespace Engine
