// The least that a program with an SDL window and OpenGL ES can do. It clears the window, or with any argument draws a
// quad for each peg, enemy, ball and particle of the reference scene, until it is closed.

#include <cstdio>
#include <optional>

#include <SDL.h>

#include "floors/bare_batch.h"
#include "reference_layout.h"

namespace Bench {
namespace {

std::vector<BareBatch::Vertex> ReferenceQuads() {
  std::vector<BareBatch::Vertex> vertices;
  const auto add = [&](glm::vec2 centre, float radius) {
    // The corners go round the quad, as BareBatch's two triangles expect. Each uv also gives its
    // corner's offset, 0 becoming -1 and 1 becoming 1 times the radius.
    for (const glm::vec2 uv : {glm::vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
      vertices.push_back({(centre + (uv * 2.0f - 1.0f) * radius) / glm::vec2(3.75f, 6.67f), uv, {255, 255, 255, 255}});
    }
  };
  for (int i = 0; i < Layout::PegCount; ++i) add(Layout::PegPosition(i), Layout::PegRadius);
  for (int i = 0; i < Layout::EnemyCount; ++i) add(Layout::EnemyPosition(i, 0), Layout::EnemyRadius);
  for (int i = 0; i < Layout::BallCount; ++i) add(Layout::BallStart(i), Layout::BallRadius);
  for (int i = 0; i < Layout::ParticleCount; ++i) {
    // The index serves as an angle in radians while the reach grows from 0 to just under
    // ParticleSpeed, so the particles scatter the same way on every run.
    const float reach = Layout::ParticleSpeed * static_cast<float>(i) / Layout::ParticleCount;
    add(reach * glm::vec2(std::cos(i), std::sin(i)), Layout::ParticleSize / 2);
  }
  return vertices;
}

GLuint WhiteTexture() {
  constexpr int Side = 64;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               std::vector<uint32_t>(size_t{Side} * Side, ~0u).data());
  // The default minifying filter needs mipmaps; with level 0 alone the texture would be incomplete
  // and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  return texture;
}

int Run(bool drawsQuads) {
  SDL_Init(SDL_INIT_VIDEO);
  // SDL applies these attributes when it creates the window and the context, so they have to be
  // set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(bits, 8);
  SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, Layout::Window.x, Layout::Window.y, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }

  // A BareBatch makes its GL program as soon as it is constructed, so it can only be filled once
  // the context above is current. Left empty, the loop just clears.
  std::optional<BareBatch> batch;
  if (drawsQuads) batch.emplace(WhiteTexture()).SetVertices(ReferenceQuads());
  // Asking for a quit also pumps SDL's events, which keeps the window responsive without an event
  // loop.
  while (!SDL_QuitRequested()) {
    batch ? batch->Draw() : glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Bench

// The program's own name normally counts as one, so a single argument of any kind makes argc 2.
int main(int argc, char**) { return Bench::Run(argc > 1); }
