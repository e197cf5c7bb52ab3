/*
 * Turns queued messages into a stack of toasts and draws them. `OnDrawGui`, run from the late
 * frame, empties the queue into the stack; `OnFrame` drops expired toasts and closes the gaps.
 * Both place a toast by the one above it, so the order of `_contents` is the order on the screen.
 */
#include "foundation/debug_toasts/debug_toast_draw_system.h"

#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/render/text_layout.h"

namespace Wexlor {
namespace {

constexpr float FirstToastY = 10;
constexpr float FontSize = 26;
constexpr float Padding = 6;
// Screen units a second.
constexpr float SlideSpeed = 200;

void Truncate(std::string& text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the top bits 10 and are not counted, so a cut never splits a
    // character.
    const bool startsCharacter = (text[i] & 0xC0) != 0x80;
    // The limit is 8191 - 17 = 8174: a text of 8174 characters stays whole, and a longer one loses
    // everything from the 8175th on to the mark.
    if (startsCharacter && characters++ == DebugToastDrawSystem::MaxToastTextLength) {
      text.replace(i, std::string::npos, DebugToastDrawSystem::TruncatedWarningMessage);
      return;
    }
  }
}

}  // namespace

Engine::Vector2 DebugToastDrawSystem::PositionAt(size_t index) const {
  // An index equal to the stack's size is valid and gives the place for a new toast. Below a first
  // toast 40 high, that is 10 + 40 + 3 = 53.
  return {0, index == 0 ? FirstToastY : _contents[index - 1].Rect.Max().y + ToastMarginY};
}

DebugToastDrawSystem::Content DebugToastDrawSystem::CreateToastContent(DebugToastMessageInfo info) const {
  Truncate(info.Message);
  const Engine::Vector2 size = Engine::MeasureText(info.Message, {.size = FontSize}, 0) + 2 * Padding;
  return {std::move(info.Message), {PositionAt(_contents.size()), size}, Engine::Clock::RealTime() + info.Duration};
}

void DebugToastDrawSystem::OnDrawGui() {
  for (auto& info : std::exchange(_messageQueue, {})) _contents.push_back(CreateToastContent(std::move(info)));
  const float screenHeight = Engine::Application::GetScreen().size.y;
  for (const Content& toast : _contents) {
    // Flips y to count from the bottom: on a screen 1080 high, a toast from 10 to 50 gets its
    // corner at 1030.
    const Engine::Vector2 corner(toast.Rect.position.x, screenHeight - toast.Rect.Max().y);
    Engine::Graphics::DrawLabel({corner + Padding, toast.Rect.size - 2 * Padding}, toast.Text, FontSize);
  }
}

void DebugToastDrawSystem::OnFrame() {
  std::erase_if(_contents, [](const Content& toast) { return toast.TimeToRemove <= Engine::Clock::RealTime(); });
  const float reach = SlideSpeed * Engine::Clock::DeltaTime();
  for (size_t i = 0; i < _contents.size(); ++i) {
    Engine::Vector2& position = _contents[i].Rect.position;
    const Engine::Vector2 way = PositionAt(i) - position;
    // Snapping within reach prevents overshoot and keeps a zero vector from being normalized.
    position = glm::length(way) <= reach ? PositionAt(i) : position + Engine::Normalized(way) * reach;
  }
}

}  // namespace Wexlor
