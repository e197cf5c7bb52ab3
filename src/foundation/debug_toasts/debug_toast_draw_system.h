#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/debug_toasts/debug_toast_system.h"
#include "foundation/scene/component_base.h"

namespace Wexlor {

/// Stacks toasts at the top left of the screen, over everything else. When one expires, those below slide up.
class DebugToastDrawSystem final : public ComponentSingleton<DebugToastDrawSystem>, public IDebugToastDrawer {
 public:
  static constexpr float ToastMarginY = 3;
  /// In characters, with the mark of a text that was cut.
  static constexpr size_t ToastTextLengthLimit = 8191;
  static constexpr std::string_view TruncatedWarningMessage = "!!! truncated !!!";
  static constexpr size_t MaxToastTextLength = ToastTextLengthLimit - TruncatedWarningMessage.size();

  struct Content {
    std::string Text;
    /// From the top left of the screen, with y downwards.
    Engine::Rect Rect;
    /// In `Engine::Clock::RealTime`.
    double TimeToRemove = 0;
  };

  void EnqueueMessage(DebugToastMessageInfo info) override { _messageQueue.push_back(std::move(info)); }

  /// Those on the screen, from the top.
  std::span<const Content> Contents() const { return _contents; }

 private:
  void OnFrame() override;
  void OnLateFrame() override { OnDrawGui(); }

  void OnDrawGui();
  Content CreateToastContent(DebugToastMessageInfo info) const;
  /// Where the toast at that place in the stack belongs.
  Engine::Vector2 PositionAt(size_t index) const;

  std::vector<DebugToastMessageInfo> _messageQueue;
  std::vector<Content> _contents;
};

}  // namespace Wexlor
