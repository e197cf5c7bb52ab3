#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// Something in the world that is drawn with a material for each of its sub-meshes.
class Renderer : public Drawable {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  const std::vector<Handle<Material>>& Materials() const { return _materials; }
  void SetMaterials(std::vector<Handle<Material>> materials) { _materials = std::move(materials); }
  /// Empty for a slot that has none.
  Handle<Material> MaterialAt(size_t slot) const { return slot < _materials.size() ? _materials[slot] : nullptr; }
  /// Adds empty slots up to that one, if there are too few.
  void SetMaterialAt(size_t slot, Handle<Material> material);

  /// Values that this renderer alone uses in place of those of the slot's material.
  PropertyBlock& Overrides(size_t slot);

  int RenderQueue() const override;

 protected:
  /// Does nothing if the slot has no material.
  void DrawMesh(DrawList& list, const Mesh& mesh, int subMesh, const Matrix4& toWorld, size_t slot) const;

 private:
  std::vector<Handle<Material>> _materials;
  std::vector<PropertyBlock> _overrides;
};

class MeshRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type) { type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh); }

  Handle<Mesh> mesh;

  Bounds WorldBounds() const;
  void Draw(DrawList& list) override;
};

}  // namespace Engine
