/*
 * Gathers the UI system and the UI's components into one type table named "Kesto.UI".
 */
#include "app/ui/ui_types.h"

#include "app/ui/ks_proto_button.h"
#include "app/ui/ks_proto_graphic_cast.h"
#include "app/ui/ks_proto_piece_view.h"
#include "app/ui/ks_proto_window.h"
#include "app/ui/ks_screen_adjusters.h"
#include "app/ui/ks_ui_system.h"

namespace Kesto::UI {

const TypeTable& UiTypes() {
  // Built on the first call and kept for the rest of the program, so callers share one table and
  // may hold the reference.
  static const auto table =
      TypeTable::Of<KsUISystem,
                    // Views
                    KsProtoWindow, KsProtoDialog, KsProtoPieceView,
                    // Touch
                    KsProtoButton, KsProtoTouchBehaviour, KsProtoGraphicCast,
                    // Screen
                    KsSafeAreaAdjuster, KsUIScreenAdjuster, KsOrthographicCameraAdjuster>("Kesto.UI");
  return table;
}

}  // namespace Kesto::UI
