#pragma once

#include <optional>

#include <glm/ext/vector_int2.hpp>

namespace Engine {

using PixelSize = glm::ivec2;

/// The pixels of a frame buffer that show the screen, from its bottom left. The rest is letterbox.
struct Viewport {
  PixelSize origin;
  PixelSize size;
};

/// Where frames go: an OpenGL ES 3 context with depth and stencil buffers, current for as long as the display exists.
class Display {
 public:
  virtual ~Display() = default;

  /// Empty while nothing would be seen.
  virtual std::optional<Viewport> BeginFrame() = 0;
  virtual void Present() = 0;
};

}  // namespace Engine
