#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Display;
class SystemBridge;
struct Waveform;

enum class PointerPhase { Pressed, Moved, Released };

/// A mouse or finger, in screen units.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Moved;
  Vector2 position;
};

struct FocusEvent {
  bool hasFocus = true;
};

struct PauseEvent {
  bool isPaused = false;
};

struct QuitEvent {};

using HostEvent = std::variant<PointerEvent, FocusEvent, PauseEvent, QuitEvent>;

/// The screen as the game sees it, with its origin at the bottom left. Its units are not the window's pixels.
struct Screen {
  Vector2 size{750, 1334};
  Rect safeArea{{0, 0}, size};
};

/// Everything that the engine takes from the world outside.
class Host {
 public:
  virtual ~Host() = default;

  /// Seconds since the host was made.
  virtual double Now() const = 0;
  virtual std::chrono::system_clock::time_point WallClock() const = 0;
  virtual uint64_t Entropy() = 0;

  /// Appends what has happened since the last call.
  virtual void PollEvents(std::vector<HostEvent>& events) = 0;
  virtual Screen GetScreen() const = 0;
  /// In units of gravity; zero without a sensor.
  virtual Vector3 Acceleration() const = 0;
  /// 0 for an axis that the host does not have.
  virtual float Axis(std::string_view name) const = 0;

  /// Null where nothing is drawn.
  virtual Display* GetDisplay() = 0;
  /// Mixes the sound into whatever is playing.
  virtual void PlaySound(std::shared_ptr<const Waveform> sound, float volume) = 0;

  virtual void OpenInBrowser(std::string_view address) = 0;
  /// Null where the operating system has no objects to call.
  virtual SystemBridge* Bridge() = 0;

  /// Where the player's files go. It may not exist yet.
  virtual const std::filesystem::path& DataFolder() const = 0;
  /// Where resource paths are looked up, in this order.
  virtual std::span<const std::filesystem::path> AssetFolders() const = 0;
  /// Where files that can be made again may be kept; empty where none are. It may not exist yet.
  virtual std::filesystem::path CacheFolder() const { return {}; }
};

}  // namespace Engine
