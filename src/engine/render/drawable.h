#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A component that is drawn while it is active: by sorting order, then render queue, then order of creation.
class Drawable : public Component {
 public:
  static void Describe(TypeBuilder<Drawable>& type);

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  virtual int RenderQueue() const { return Material::TransparentQueue; }

  /// By default, through every camera that sees the object's layer.
  virtual bool IsSeenIn(const View& view) const;
  virtual void Draw(DrawList& list) = 0;
  /// Has the images made ahead that it would draw of `part` in `view` once `part` is activated, for that use. `part`
  /// is its own object or one below it. Those to draw later include what is below `part` and inactive in itself.
  virtual void Prepare(const View& /*view*/, const SceneObject& /*part*/, PrepareFor /*use*/) const {}

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  int _sortingOrder = 0;
};

}  // namespace Engine
