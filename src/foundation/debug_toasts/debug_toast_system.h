#pragma once

#include <functional>
#include <string>
#include <string_view>

// Short messages on the screen, for developers. The interface is stripped in this build: none of its operations has any
// effect, and no drawer is ever installed.
namespace Wexlor {

/// One toast to show.
struct DebugToastMessageInfo {
  std::string Message;
  /// Seconds on the screen.
  float Duration = 0;
};

/// What puts toasts on the screen.
class IDebugToastDrawer {
 public:
  virtual ~IDebugToastDrawer() = default;
  virtual void EnqueueMessage(DebugToastMessageInfo info) = 0;
};

namespace DebugToastSystem {

inline constexpr bool IsStripped = true;

inline void Show(std::string_view /*message*/, float /*duration*/,
                 const std::function<void(std::string_view)>& /*logAction*/ = nullptr) {}
inline void RegisterDrawer(IDebugToastDrawer&) {}
inline void UnregisterDrawer(IDebugToastDrawer&) {}
inline void UnregisterAll() {}

}  // namespace DebugToastSystem

namespace DebugToastDrawer {
inline void Initialize() {}
}  // namespace DebugToastDrawer

}  // namespace Wexlor
