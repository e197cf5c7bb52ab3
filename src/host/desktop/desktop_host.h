/*
 * Joins an SDL window, input, sensor and sound into one host that also serves as its own display.
 * Present() waits for the beat and swaps, and WaitForNextFrame() waits only if nothing was
 * presented since its last call, so a frame is not held up twice. PollEvents() refreshes the
 * screen and the mouse motion that the other methods read.
 */
#pragma once

#include <chrono>
#include <random>

#include "engine/platform/host.h"
#include "host/desktop/sound_mixer.h"
#include "host/sdl/gl_window.h"

namespace Engine {

/// A resizable window, with the mouse or a finger as the pointer.
class DesktopHost final : public Host, private Display {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    PixelSize windowSize{450, 800};
  };

  /// "brackle" in the user's data home.
  static std::filesystem::path DefaultDataFolder();

  explicit DesktopHost(Options options);

  /// Keeps the beat of frames while none is presented, as when the window is minimised.
  void WaitForNextFrame();

  double Now() const override { return std::chrono::duration<double>(Steady::now() - _start).count(); }
  std::chrono::system_clock::time_point WallClock() const override { return std::chrono::system_clock::now(); }
  // A random_device yields an unsigned int at a time, and the distribution combines draws to cover
  // all 64 bits.
  uint64_t Entropy() override { return std::uniform_int_distribution<uint64_t>()(_entropy); }
  void PollEvents(std::vector<HostEvent>& events) override;
  Screen GetScreen() const override { return _screen; }
  Vector3 Acceleration() const override;
  float Axis(std::string_view name) const override;
  Display* GetDisplay() override { return this; }
  void PlaySound(std::shared_ptr<const Waveform> sound, float volume) override {
    _mixer.Play(std::move(sound), volume);
  }
  void OpenInBrowser(std::string_view address) override;
  SystemBridge* Bridge() override { return nullptr; }
  const std::filesystem::path& DataFolder() const override { return _options.dataFolder; }
  // The span points at the member itself, so it must not outlive the host.
  std::span<const std::filesystem::path> AssetFolders() const override { return {&_options.assetFolder, 1}; }
  /// "brackle" in the user's cache home.
  std::filesystem::path CacheFolder() const override;

 private:
  using Steady = std::chrono::steady_clock;

  std::optional<Viewport> BeginFrame() override;
  void Present() override;
  // At 60 Hz the period is about 16.3 ms. Waking 0.4 ms late still counts from the old due time,
  // while 5 ms late counts from now.
  void WaitForBeat();

  std::optional<HostEvent> Translate(const SDL_Event& event) const;
  Vector2 ToScreen(int x, int y) const;

  Options _options;
  // Must stay between _options and _screen: members are initialised in this order, the window
  // takes its size from the options, and the screen is computed from the window.
  GlWindow _window;
  SoundMixer _mixer;
  SDL_Sensor* _accelerometer = nullptr;
  std::random_device _entropy;
  Screen _screen;
  // The sum of the motion in the latest poll, with y pointing up.
  Vector2 _mouseMotion;
  Steady::time_point _start = Steady::now();
  Steady::time_point _frameDue = _start;
  bool _isPresented = false;
};

}  // namespace Engine
