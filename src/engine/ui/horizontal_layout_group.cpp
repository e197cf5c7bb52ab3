/*
 * Places the active children of each group side by side, redoing a group only when its fingerprint
 * differs from the one stored after its last layout. Groups join the list walked by `UpdateAll`
 * while they are active.
 */
#include "engine/ui/horizontal_layout_group.h"

#include "engine/core/pooled_list.h"
#include "engine/scene/active_list.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
  type.Base<Component>()
      .Field("spacing", &HorizontalLayoutGroup::spacing)
      .Field("alignment", &HorizontalLayoutGroup::alignment)
      .AfterLoad([](HorizontalLayoutGroup& group) { group._laidOutFor = 0; });
}

void HorizontalLayoutGroup::UpdateAll() {
  ActiveList<HorizontalLayoutGroup>::ForEach([](HorizontalLayoutGroup& group) {
    if (group.Fingerprint() != group._laidOutFor) group.Deliver("layout", [&] { group.LayOut(); });
  });
}

void HorizontalLayoutGroup::OnActivated() { ActiveList<HorizontalLayoutGroup>::Add(*this); }
void HorizontalLayoutGroup::OnDeactivated() { ActiveList<HorizontalLayoutGroup>::Remove(*this); }

uint64_t HorizontalLayoutGroup::Fingerprint() const {
  // Versions only grow, so their sum changes whenever one of them does.
  uint64_t versions = GetTransform().Version();
  for (const auto& child : Owner().Children()) versions += child->GetTransform().Version();
  // The shift binds before the xor, so the structure version fills the upper 32 bits.
  return uint64_t{Owner().StructureVersion()} << 32 ^ versions;
}

void HorizontalLayoutGroup::LayOut() {
  PooledList<RectTransform*> row;
  // Starts one gap short, as n children have n - 1 gaps: three of width 10 with spacing 2 give -2
  // + 3 * 12 = 34.
  float width = -spacing;
  for (const auto& child : Owner().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
    if (!rect || !child->IsActive()) continue;
    row.push_back(rect);
    width += rect->LocalRect().size.x + spacing;
  }
  const Rect area = RectTransformOf(*this).LocalRect();
  float left = area.position.x + (area.size.x - width) * alignment.x;
  for (RectTransform* rect : row) {
    const Rect box = rect->LocalRect();
    const float bottom = area.position.y + (area.size.y - box.size.y) * alignment.y;
    // Subtracting the box's own corner puts that corner, not the child's origin, at the computed
    // spot.
    rect->SetLocalPosition({Vector2(left, bottom) - box.position, 0});
    left += box.size.x + spacing;
  }
  // Taken after the moves, so that version changes they cause do not bring another layout.
  _laidOutFor = Fingerprint();
}

}  // namespace Engine
