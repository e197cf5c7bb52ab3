/*
 * Answers from values that the caller sets, and holds posted events until the next poll hands them
 * over.
 */
#include "host/headless/headless_host.h"

#include "engine/core/errors.h"
#include "host/sdl/screen_fit.h"

namespace Engine {

OffscreenDisplay& HeadlessHost::AddDisplay(PixelSize size) {
  // A second emplace would destroy the display that earlier callers still refer to.
  if (_display) throw InvalidOperationError("The host has a display already.");
  _screen = ScreenFor(size);
  return _display.emplace(size, *this);
}

std::chrono::system_clock::time_point HeadlessHost::WallClock() const {
  using namespace std::chrono;
  // Counts from a fixed midnight in UTC, so after Advance(90) the time is 00:01:30.
  return sys_days(2026y / January / 1) + duration_cast<system_clock::duration>(duration<double>(_now));
}

void HeadlessHost::PollEvents(std::vector<HostEvent>& events) {
  events.insert(events.end(), _events.begin(), _events.end());
  _events.clear();
}

float HeadlessHost::Axis(std::string_view name) const {
  // An axis that was never set reads as 0.
  const auto found = _axes.find(name);
  return found == _axes.end() ? 0 : found->second;
}

}  // namespace Engine
