/*
 * Sets the engine's frame against a bare equivalent in two benchmarks, one with drawing off and
 * one with it on. Both hand Compare two callables that return the mean seconds of a frame over a
 * batch. In the drawn one the floor first copies what the scene is showing into a BareBatch, so it
 * relies on Compare running the scene before the floor.
 */
#include "comparison.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "floors/bare_batch.h"
#include "floors/bare_simulation.h"
#include "reference_scene.h"

namespace Bench {
namespace {

using namespace Engine;

/// The quads that the scene shows now, as the window sees them.
std::vector<BareBatch::Vertex> ShownQuads() {
  const Camera& camera = *Camera::Main();
  const Vector2 screen = Application::GetScreen().size;
  const Vector2 window = Layout::Window;
  const std::pair<View, Rect> views[] = {
      {{.camera = &camera, .pixelsPerUnit = window.y / (2 * camera.orthographicSize)},
       {{0, 0}, camera.orthographicSize * Vector2(Camera::Aspect(), 1)}},
      {{.pixelsPerUnit = window.y / screen.y}, {screen / 2.0f, screen / 2.0f}}};

  std::vector<BareBatch::Vertex> vertices;
  for (const auto& [view, upperRightQuarter] : views) {
    DrawList list;
    list.Begin(view);
    for (const auto& drawable : Scenes::FindComponents<Drawable>()) {
      if (drawable->IsSeenIn(view)) drawable->Draw(list);
    }
    for (const auto& [position, uv, color] : list.Vertices()) {
      // Subtracting the centre and dividing by the half size gives -1 to 1: in the screen view, x
      // = 0 becomes (0 - w/2) / (w/2) = -1 and x = w becomes 1.
      vertices.push_back({(Vector2(position) - upperRightQuarter.position) / upperRightQuarter.size,
                          uv,
                          {color.r, color.g, color.b, color.a}});
    }
  }
  return vertices;
}

void ReferenceFrame(benchmark::State& state) {
  constexpr int Frames = 240;
  ReferenceScene scene(ReferenceScene::Drawing::Off);
  BareSimulation bare;
  Compare(
      state, 1.5, [&] { return TimeOf(Frames, [&] { scene.RunFrame(); }); },
      [&] { return TimeOf(Frames, [&] { bare.RunFrame(); }); });
  state.counters["hits/floor's"] = static_cast<double>(ReferenceScene::HitCount()) / bare.HitCount();
}
BENCHMARK(ReferenceFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ReferenceFrameDrawn(benchmark::State& state) {
  constexpr int Frames = 10;
  ReferenceScene scene(ReferenceScene::Drawing::On);
  for (int frame = 0; frame < 120; ++frame) scene.RunFrame();

  // The whole scene fits on one page of the atlas, which is still bound.
  GLint atlas = 0;
  // This reads whatever the last of the 120 frames left bound, so nothing that binds another
  // texture may come between.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &atlas);
  BareBatch bare(atlas);
  const auto drawBare = [&] {
    bare.Draw();
    Application::GetHost().GetDisplay()->Present();
  };
  size_t quads = 0;
  Compare(
      state, 1.2, [&] { return TimeOf(Frames, [&] { scene.RunFrame(); }); },
      [&] {
        // What the scene shows now, untimed: sparks that cross the window's edge have the driver clip them, and one
        // moment may have none.
        auto shown = ShownQuads();
        quads = std::max(quads, shown.size() / 4);
        // Handing over the quads, and any index upload that it causes, stays outside the timing;
        // the vertex upload happens in Draw and is timed.
        bare.SetVertices(std::move(shown));
        return TimeOf(Frames, drawBare);
      });
  state.counters["most quads"] = static_cast<double>(quads);
  state.counters["calls"] = Graphics::DrawCallCount();
}
BENCHMARK(ReferenceFrameDrawn)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
