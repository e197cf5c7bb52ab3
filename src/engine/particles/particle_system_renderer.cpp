/*
 * Turns particles and their trails into quads that face the camera. ForEachFace works out each
 * quad in world space and hands it to a visitor, of which there are two: Bake writes the quads
 * into a mesh, and DrawPart adds them to the draw list. DrawPart chooses for each part by whether
 * its slot has a material. Draw checks that the object has a particle system; the other methods
 * rely on it.
 */
#include "engine/particles/particle_system_renderer.h"

#include <algorithm>

#include "engine/core/pooled_list.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

// The first two corners form the left edge and the last two the right, so corner / 2 picks the
// edge in the colours and in u.
const std::array<Vector2, 4> UnitCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr std::array TrailStreams{VertexStream::Position, VertexStream::Color, VertexStream::UV};

// Zero for position, colour and normal, which LayoutFor and Bake include whatever the streams say.
int FloatCountOf(VertexStream stream) {
  if (stream == VertexStream::UV) return 2;
  return stream == VertexStream::Custom1XYZW || stream == VertexStream::Custom2XYZW ? 4 : 0;
}

/// One interleaved stream: position, colour, normal, then the packed texture coordinates.
PooledList<VertexChannel> LayoutFor(std::span<const VertexStream> streams) {
  PooledList<VertexChannel> layout;
  layout.assign({{VertexAttribute::Position, 3}, {VertexAttribute::Color, 4}, {VertexAttribute::Normal, 3}});
  int floats = 0;
  for (const VertexStream stream : streams) floats += FloatCountOf(stream);
  if (floats > 16) throw InvalidOperationError("The vertex streams do not fit into four texture coordinates.");
  // Values are packed without gaps and may straddle two channels. UV with one custom stream makes
  // 6 floats: the first channel takes the UV and two custom values, the second the other two.
  for (int index = static_cast<int>(VertexAttribute::TexCoord0); floats > 0; floats -= 4) {
    layout.push_back({static_cast<VertexAttribute>(index++), std::min(floats, 4)});
  }
  return layout;
}

}  // namespace

/// A quad of a particle or of its trail, with its corners in the order of `UnitCorners`.
struct ParticleSystemRenderer::Face {
  std::array<Vector3, 4> corners;
  /// Of its left and its right edge.
  std::array<Color, 2> colors;
  /// The stretch of the texture from its left edge to its right.
  Vector2 u;
  // The particle's age as a share of its lifetime, at which Bake evaluates the custom data.
  float life;
};

void Describe(TypeBuilder<ParticleRenderMode>& type) {
  using enum ParticleRenderMode;
  type.Values({{"Billboard", Billboard}, {"Stretch", Stretch}, {"None", None}});
}

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
  type.Base<Renderer>()
      .Field("renderMode", &ParticleSystemRenderer::renderMode)
      .Field("stretch", &ParticleSystemRenderer::stretch)
      .Field("sprite", &ParticleSystemRenderer::sprite)
      .Field("additive", &ParticleSystemRenderer::isAdditive);
}

template <class Visit>
void ParticleSystemRenderer::ForEachFace(Part part, const Camera* camera, Visit visit) const {
  const ParticleSystem& system = *Owner().GetComponent<ParticleSystem>();
  // Particles simulated in the world were transformed and scaled when emitted, so they get the
  // identity here and a scale of 1.
  const Matrix4 toWorld = system.simulationSpace == SimulationSpace::Local ? system.EmitterToWorld() : Matrix4(1);
  const float scale = glm::length(Vector3(toWorld[0]));
  const Vector3 right = camera ? camera->GetTransform().Right() : Vector3(1, 0, 0);
  const Vector3 up = camera ? camera->GetTransform().Up() : Vector3(0, 1, 0);
  // Projects a direction onto the plane of the camera and turns it a quarter counterclockwise, so
  // right becomes up. The result is a unit vector in that plane.
  const auto across = [&](Vector3 along) {
    return Normalized(up * glm::dot(along, right) - right * glm::dot(along, up));
  };

  for (size_t i = 0; i < (part == Part::Trails ? system.Trails().size() : system.Particles().size()); ++i) {
    const Particle& particle = system.Particles()[i];
    const float life = particle.Life();
    const float half = particle.size * system.sizeOverLife.Evaluate(life, 1) * scale / 2;
    const Color color = particle.color * system.colorOverLife.Evaluate(life);

    // The render mode does not matter here: None hides the particles but not their trails.
    if (part == Part::Trails) {
      const ParticleTrail& trail = system.Trails()[i];
      const size_t last = trail.size() - 1;
      const auto section = [&](size_t index) {
        // Falls from 1 at the particle to 0 at the oldest point, and serves as the taper, the fade
        // and the texture's u.
        const float strength = 1 - static_cast<float>(index) / static_cast<float>(last);
        // Taken between the neighbours on both sides, or at an end from the point itself to its
        // one neighbour. It points from older to newer.
        const Vector3 along =
            toWorld * Vector4(trail[index == 0 ? 0 : index - 1] - trail[std::min(index + 1, last)], 0);
        return std::tuple(MultiplyPoint(toWorld, trail[index]), across(along) * (half * system.trails.width * strength),
                          color * system.trails.color * Color::White().WithAlpha(strength), strength);
      };
      // Eight points give seven quads. Neighbouring quads compute their common section from the
      // same index, so their edges meet.
      for (size_t index = 0; index < last; ++index) {
        const auto [head, headSide, headColor, headU] = section(index);
        const auto [tail, tailSide, tailColor, tailU] = section(index + 1);
        visit(Face{{tail - tailSide, tail + tailSide, head + headSide, head - headSide},
                   {tailColor, headColor},
                   {tailU, headU},
                   life});
      }
    } else if (renderMode != ParticleRenderMode::None) {
      const float radians = particle.angle * DegreesToRadians;
      Vector3 x = radians == 0 ? right * half : (right * std::cos(radians) + up * std::sin(radians)) * half;
      // A particle at rest has no direction to stretch along and keeps the turned billboard axis.
      // A moving one ignores its angle.
      if (renderMode == ParticleRenderMode::Stretch && particle.velocity != Vector3(0)) {
        const Vector3 velocity = toWorld * Vector4(particle.velocity, 0);
        // Half the length, so the whole is the size plus speed times stretch: size 1 at speed 10
        // with a stretch of 0.05 becomes 1.5 long, while the height stays 1.
        x = Normalized(velocity) * half + velocity * (stretch / 2);
      }
      const Vector3 y = across(x) * half;
      const Vector3 centre = MultiplyPoint(toWorld, particle.position);
      visit(Face{{centre - x - y, centre - x + y, centre + x + y, centre + x - y}, {color, color}, {0, 1}, life});
    }
  }
}

void ParticleSystemRenderer::BakeMesh(Mesh& mesh, const Camera* camera) const { Bake(Part::Particles, mesh, camera); }
void ParticleSystemRenderer::BakeTrailsMesh(Mesh& mesh, const Camera* camera) const {
  Bake(Part::Trails, mesh, camera);
}

void ParticleSystemRenderer::Bake(Part part, Mesh& mesh, const Camera* camera) const {
  // Collected first, because the layout needs the number of vertices before the first is written.
  PooledList<Face> faces;
  ForEachFace(part, camera, [&](const Face& face) {
    if (faces.size() < Mesh::MaxVertexCount / 4) faces.push_back(face);
  });
  const auto streams = part == Part::Trails ? std::span<const VertexStream>(TrailStreams) : vertexStreams;
  mesh.SetLayout(LayoutFor(streams), static_cast<int>(faces.size()) * 4);

  const ParticleSystem& system = *Owner().GetComponent<ParticleSystem>();
  const Vector3 normal = camera ? -camera->GetTransform().Forward() : Vector3(0, 0, -1);
  // Floats are written one after another with nothing to mark a vertex, so the writes below must
  // match LayoutFor in order and count. With UV and one custom stream, a vertex takes 3 + 4 + 3 +
  // 2 + 4 = 16.
  auto out = mesh.Stream(0).begin();
  const auto write = [&out](Vector4 value, int count) {
    for (int i = 0; i < count; ++i) *out++ = value[i];
  };
  PooledList<uint16_t> indices;
  for (int first = 0; const Face& face : faces) {
    for (int corner = 0; corner < 4; ++corner) {
      const auto [r, g, b, a] = face.colors[corner / 2];
      write({face.corners[corner], 0}, 3);
      write({r, g, b, a}, 4);
      write({normal, 0}, 3);
      for (const VertexStream stream : streams) {
        if (stream == VertexStream::UV) write({face.u[corner / 2], UnitCorners[corner].y, 0, 0}, 2);
        if (stream == VertexStream::Custom1XYZW) write(system.custom1.Evaluate(face.life), 4);
        if (stream == VertexStream::Custom2XYZW) write(system.custom2.Evaluate(face.life), 4);
      }
    }
    // Two triangles that share the diagonal from corner 0 to 2. The second face gets 4, 5, 6, 4,
    // 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    first += 4;
  }
  mesh.SetIndices(indices);
}

void ParticleSystemRenderer::Draw(DrawList& list) {
  const auto system = Owner().GetComponent<ParticleSystem>();
  // A trail goes when its particle dies, so without particles there is nothing to draw for either
  // part.
  if (!system || system->Particles().empty()) return;
  if (system->trails.isEnabled) DrawPart(Part::Trails, list);
  DrawPart(Part::Particles, list);
}

void ParticleSystemRenderer::DrawPart(Part part, DrawList& list) {
  const View& view = list.GetView();
  const auto slot = static_cast<size_t>(part);
  if (MaterialAt(slot)) {
    // The mesh is made when a camera first sees this part, then baked again in place at each draw.
    auto seen = std::ranges::find(_meshes, view.camera, &decltype(_meshes)::value_type::first);
    if (seen == _meshes.end()) seen = _meshes.insert(seen, {view.camera, {}});
    std::shared_ptr<Mesh>& mesh = seen->second[slot];
    if (!mesh) mesh = std::make_shared<Mesh>();
    Bake(part, *mesh, view.camera);
    // The vertices are already in world space, hence the identity.
    return DrawMesh(list, *mesh, 0, Matrix4(1), slot);
  }

  // Trails, and particles without a sprite, use a white region, so that their colour alone shows.
  AtlasRegion region = Atlas::Current().White();
  if (sprite && part == Part::Particles) {
    // Taken from the largest size of the range instead of each particle's own, so that all the
    // quads share one region.
    const float largest = Owner().GetComponent<ParticleSystem>()->size.max * Sprite::UnitsPerWorldUnit;
    region = sprite->Region(view.pixelsPerUnit / Sprite::UnitsPerWorldUnit, largest / sprite->Size().x);
  }
  ForEachFace(part, view.camera, [&](const Face& face) {
    const Pixel left = Pixel::Premultiplied(face.colors[0], isAdditive);
    // Both edges of a particle have the same colour, so it is converted once.
    const Pixel right = part == Part::Trails ? Pixel::Premultiplied(face.colors[1], isAdditive) : left;
    Quad quad{.texture = region.texture};
    for (int corner = 0; corner < 4; ++corner) {
      quad.corners[corner] = {face.corners[corner], region.uv.position + region.uv.size * UnitCorners[corner],
                              corner < 2 ? left : right};
    }
    list.Add(quad);
  });
}

}  // namespace Engine
