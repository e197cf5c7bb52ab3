/*
 * Keeps materials and overrides in two lists indexed by slot, which grow independently, and passes
 * both to the draw list for each sub-mesh.
 */
#include "engine/render/renderer.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Base<Drawable>().Field("materials", &Renderer::_materials);
}

void Renderer::SetMaterialAt(size_t slot, Handle<Material> material) {
  if (slot >= _materials.size()) _materials.resize(slot + 1);
  _materials[slot] = std::move(material);
}

// The reference points into a vector, so a later call that adds slots can invalidate it.
PropertyBlock& Renderer::Overrides(size_t slot) {
  if (slot >= _overrides.size()) _overrides.resize(slot + 1);
  return _overrides[slot];
}

int Renderer::RenderQueue() const {
  return !_materials.empty() && _materials.front() ? _materials.front()->RenderQueue() : Drawable::RenderQueue();
}

void Renderer::DrawMesh(DrawList& list, const Mesh& mesh, int subMesh, const Matrix4& toWorld, size_t slot) const {
  if (const auto material = MaterialAt(slot)) {
    list.Add(mesh, subMesh, toWorld, *material, slot < _overrides.size() ? &_overrides[slot] : nullptr);
  }
}

Bounds MeshRenderer::WorldBounds() const {
  const auto [min, max] = mesh ? mesh->CalculateBounds() : Bounds{};
  const Vector3 first = GetTransform().TransformPoint(min);
  Bounds bounds{first, first};
  // A rotation can make any corner the outermost, so all eight are included. The bits of `corner`
  // choose the axes: 5 is binary 101, which gives max x, min y and max z.
  for (int corner = 1; corner < 8; ++corner) {
    bounds.Include(GetTransform().TransformPoint(
        {corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z}));
  }
  return bounds;
}

void MeshRenderer::Draw(DrawList& list) {
  if (!mesh) return;
  // The slot is also the sub-mesh's index, so a sub-mesh beyond the last material is not drawn.
  for (int slot = 0; slot < std::ssize(Materials()); ++slot)
    DrawMesh(list, *mesh, slot, GetTransform().LocalToWorld(), slot);
}

}  // namespace Engine
