#pragma once

#include "app/kesto.h"
#include "engine/ui/graphic.h"

namespace Kesto::UI {

/// A rectangle that takes touches and draws nothing.
class KsProtoGraphicCast final : public Graphic {
 public:
  static void Describe(TypeBuilder<KsProtoGraphicCast>& type) { type.Base<Graphic>(); }

  void Clear() {
    SetRaycastTarget(true);
    SetDirty();
  }

 private:
  void OnCreated() override {
    Graphic::OnCreated();
    Clear();
  }
};

}  // namespace Kesto::UI
