#pragma once

#include <span>

#include <GLES3/gl3.h>

#include "engine/render/draw_states.h"

namespace Engine {

/// What the device and its rehearsal set alike, so that a driver sees the same state from both.
namespace GlState {

/// What stays set for the life of the context.
void Begin();
/// All but the textures, the program and the vertices.
void Apply(const DrawState& state, int stencilReference);
/// Of the texture bound to the active unit.
void SetSampling(WrapMode wrap, FilterMode filter);
/// Points the bound vertex array at quads in the bound array buffer.
void PointAtQuads();
/// Sends the mesh's streams and indices to those buffers, and points the bound vertex array at them, with the colour
/// white where the mesh has none. Texture coordinates from `texCoordCount` on are not read.
void UploadMesh(const Mesh& mesh, std::span<const GLuint, Mesh::StreamCount> streams, GLuint indices,
                int texCoordCount);

}  // namespace GlState
}  // namespace Engine
