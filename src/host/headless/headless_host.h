#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/platform/host.h"
#include "host/headless/offscreen_display.h"
#include "host/headless/recording_bridge.h"

namespace Engine {

/// A host without a window, whose clock, input and sensors are whatever they are told to be. The same seed and the same
/// input give the same run.
class HeadlessHost final : public Host {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> assetFolders;
    uint64_t seed = 1;
  };

  explicit HeadlessHost(Options options) : _options(std::move(options)), _entropy(_options.seed) {}

  void Advance(double seconds) { _now += seconds; }

  /// Queues an event for the next frame.
  void Post(HostEvent event) { _events.push_back(event); }
  void Press(Vector2 position) { Post(PointerEvent{PointerPhase::Pressed, position}); }
  void Move(Vector2 position) { Post(PointerEvent{PointerPhase::Moved, position}); }
  void Release(Vector2 position) { Post(PointerEvent{PointerPhase::Released, position}); }

  void SetScreen(Screen screen) { _screen = screen; }
  void SetAcceleration(Vector3 acceleration) { _acceleration = acceleration; }
  void SetAxis(std::string name, float value) { _axes[std::move(name)] = value; }

  /// The host has no bridge until it is given one.
  RecordingBridge& AddBridge(int apiLevel) { return _bridge.emplace(apiLevel); }
  /// Nothing is drawn until it is given a display, once. The screen then takes the shape that a window of this size
  /// gives.
  OffscreenDisplay& AddDisplay(PixelSize size);

  int PlayedSoundCount() const { return _playedSoundCount; }
  const std::vector<std::string>& OpenedAddresses() const { return _openedAddresses; }

  double Now() const override { return _now; }
  std::chrono::system_clock::time_point WallClock() const override;
  uint64_t Entropy() override { return _entropy.Next64(); }
  void PollEvents(std::vector<HostEvent>& events) override;
  Screen GetScreen() const override { return _screen; }
  Vector3 Acceleration() const override { return _acceleration; }
  float Axis(std::string_view name) const override;
  Display* GetDisplay() override { return _display ? &*_display : nullptr; }
  void PlaySound(std::shared_ptr<const Waveform>, float) override { ++_playedSoundCount; }
  void OpenInBrowser(std::string_view address) override { _openedAddresses.emplace_back(address); }
  SystemBridge* Bridge() override { return _bridge ? &*_bridge : nullptr; }
  const std::filesystem::path& DataFolder() const override { return _options.dataFolder; }
  std::span<const std::filesystem::path> AssetFolders() const override { return _options.assetFolders; }

 private:
  Options _options;
  RandomGenerator _entropy;
  double _now = 0;
  std::vector<HostEvent> _events;
  Screen _screen;
  Vector3 _acceleration;
  std::map<std::string, float, std::less<>> _axes;
  std::vector<std::string> _openedAddresses;
  int _playedSoundCount = 0;
  std::optional<RecordingBridge> _bridge;
  std::optional<OffscreenDisplay> _display;
};

}  // namespace Engine
