/*
 * Keeps the layout resolution and the UI camera's tag in one record per process, which the setters
 * overwrite.
 */
#include "app/ui/ks_ui_def.h"

#include "engine/core/process_state.h"
#include "engine/platform/application.h"

namespace Kesto::UI::KsUIDef {
namespace {

struct Definitions {
  glm::ivec2 resolution = ResolutionPortraitPreset;
  std::string cameraTag = "UICamera";
};

}  // namespace

glm::ivec2 Resolution() { return ProcessState<Definitions>().resolution; }

void SetResolution(glm::ivec2 resolution) { ProcessState<Definitions>().resolution = resolution; }

bool IsPortrait() {
  const Vector2 size = Application::GetScreen().size;
  return size.y >= size.x;
}

// The reference leads into the shared record, so a later SetUICameraTag changes the text seen
// through it; copy it to keep the old one.
const std::string& UICameraTag() { return ProcessState<Definitions>().cameraTag; }

void SetUICameraTag(std::string tag) { ProcessState<Definitions>().cameraTag = std::move(tag); }

}  // namespace Kesto::UI::KsUIDef
