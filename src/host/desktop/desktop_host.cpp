#include "host/desktop/desktop_host.h"

#include <array>
#include <cstdlib>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/console.h"
#include "host/sdl/screen_fit.h"

namespace Engine {
namespace {

constexpr float AxisPerPixel = 0.1f;

SDL_Sensor* OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
  }
  return nullptr;
}

std::optional<HostEvent> TranslateWindowEvent(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return FocusEvent{event == SDL_WINDOWEVENT_FOCUS_GAINED};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return PauseEvent{event == SDL_WINDOWEVENT_MINIMIZED};
    default:
      return std::nullopt;
  }
}

/// "brackle" in the folder that the variable names, or else in that folder below the home.
std::filesystem::path UserFolder(const char* variable, std::string_view belowHome) {
  const char* named = std::getenv(variable);
  if (named && *named == '/') return std::filesystem::path(named) / "brackle";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / belowHome / "brackle";
}

}  // namespace

std::filesystem::path DesktopHost::DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path DesktopHost::CacheFolder() const {
  // Pictures are not kept below whichever folder the program happened to start in.
  std::filesystem::path folder = UserFolder("XDG_CACHE_HOME", ".cache");
  return folder.is_absolute() ? folder : std::filesystem::path();
}

DesktopHost::DesktopHost(Options options)
    : _options(std::move(options)),
      _window(GlWindow::Kind::OnScreen, _options.windowSize),
      _accelerometer(OpenAccelerometer()),
      _screen(ScreenFor(_window.DrawableSize())) {
  SDL_GL_SetSwapInterval(1);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void DesktopHost::WaitForNextFrame() {
  if (!_isPresented) WaitForBeat();
  _isPresented = false;
}

void DesktopHost::Present() {
  // A frame is shown on the beat, as vertical sync would show it, and not as soon as it is drawn: shown at once, a
  // frame that takes long after a quick one would stand late by the difference. On the beat a frame is late only when
  // its own work takes longer than the beat. The driver draws what it has been given while the beat is waited for.
  glFlush();
  WaitForBeat();
  SDL_GL_SwapWindow(_window.Get());
  _isPresented = true;
}

void DesktopHost::WaitForBeat() {
  // Waking up is always a little late, which must not add up from beat to beat.
  constexpr std::chrono::milliseconds Oversleep(1);
  std::this_thread::sleep_until(_frameDue);
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.Get()), &mode);
  // Slightly quicker than the display, so that where there is vertical sync it sets the pace. After a late frame the
  // beat starts again from it.
  const std::chrono::duration<double> period(0.98 / std::max(mode.refresh_rate, 60));
  const Steady::time_point now = Steady::now();
  _frameDue = (now - _frameDue < Oversleep ? _frameDue : now) + std::chrono::duration_cast<Steady::duration>(period);
}

void DesktopHost::PollEvents(std::vector<HostEvent>& events) {
  _mouseMotion = {};
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) _screen = ScreenFor(_window.DrawableSize());
    if (event.type == SDL_MOUSEMOTION) _mouseMotion += Vector2(event.motion.xrel, -event.motion.yrel);
    if (const auto translated = Translate(event)) events.push_back(*translated);
  }
}

std::optional<HostEvent> DesktopHost::Translate(const SDL_Event& event) const {
  // SDL reports the first finger as the mouse, and captures the mouse while a button is down.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return PointerEvent{PointerPhase::Moved, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent{event.button.state == SDL_PRESSED ? PointerPhase::Pressed : PointerPhase::Released,
                          ToScreen(event.button.x, event.button.y)};
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window.event);
    case SDL_QUIT:
      return QuitEvent{};
    default:
      return std::nullopt;
  }
}

Vector2 DesktopHost::ToScreen(int x, int y) const {
  PixelSize window;
  SDL_GetWindowSize(_window.Get(), &window.x, &window.y);
  const Viewport viewport = ViewportFor(window, _screen);
  return (Vector2(PixelSize(x, window.y - 1 - y) - viewport.origin) + 0.5f) / Vector2(viewport.size) * _screen.size;
}

Vector3 DesktopHost::Acceleration() const {
  std::array<float, 3> reading{};
  if (_accelerometer) SDL_SensorGetData(_accelerometer, reading.data(), reading.size());
  // The sensor reports the force that holds the device up, which is opposite to gravity.
  return Vector3(reading[0], reading[1], reading[2]) / -SDL_STANDARD_GRAVITY;
}

float DesktopHost::Axis(std::string_view name) const {
  return AxisPerPixel * (name == "Mouse X" ? _mouseMotion.x : name == "Mouse Y" ? _mouseMotion.y : 0);
}

void DesktopHost::OpenInBrowser(std::string_view address) {
  if (SDL_OpenURL(std::string(address).c_str()) != 0) {
    Console::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
  }
}

std::optional<Viewport> DesktopHost::BeginFrame() {
  if (SDL_GetWindowFlags(_window.Get()) & SDL_WINDOW_MINIMIZED) return std::nullopt;
  return ViewportFor(_window.DrawableSize(), _screen);
}

}  // namespace Engine
