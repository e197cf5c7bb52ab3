#pragma once

namespace Kesto::UI {

/// The UI system's settings, which start-up code may add to the boot configuration.
struct KsUIConfig {
  /// The sorting order of the touch guard's canvas. A canvas above it can still be touched while the guard is on.
  int GuardCanvasOrder = 100;
};

}  // namespace Kesto::UI
