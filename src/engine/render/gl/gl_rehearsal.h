#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/display.h"
#include "engine/render/draw_states.h"

namespace Engine {

/// Draws once in each of a list of drawing states, on a thread with a context of its own, into a surface that nobody
/// sees. The driver builds there what it builds for each state, and keeps it in its cache, where the display's context
/// finds it when it first draws in that state.
class GlRehearsal {
 public:
  struct Scene {
    DrawState state;
    /// That of the state's shader, or of the device's own program.
    std::string source;
    /// For a mesh: `TriangleOf` its layout.
    std::shared_ptr<const Mesh> mesh;
  };

  /// A mesh for a scene, which is made on the thread that owns the engine's objects.
  static std::shared_ptr<const Mesh> TriangleOf(std::span<const VertexChannel> layout);

  GlRehearsal(std::unique_ptr<SideContext> context, std::vector<Scene> scenes);
  GlRehearsal(const GlRehearsal&) = delete;
  GlRehearsal& operator=(const GlRehearsal&) = delete;
  /// Waits for the state that is being drawn, and leaves the rest.
  ~GlRehearsal();

  bool IsDone() const { return _isDone; }
  /// The states drawn so far; one whose program does not compile is left out.
  int DrawnCount() const { return _drawnCount; }

 private:
  void Run(const std::stop_token& stop);

  std::unique_ptr<SideContext> _context;
  std::vector<Scene> _scenes;
  std::atomic<bool> _isDone = false;
  std::atomic<int> _drawnCount = 0;
  std::jthread _thread;
};

}  // namespace Engine
