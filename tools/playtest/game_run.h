#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/console.h"
#include "engine/runtime/runtime.h"
#include "game/core/config/sling_level.h"
#include "game/core/store/items/item_type.h"
#include "game/play/flow/in_game.h"
#include "host/headless/headless_host.h"

namespace Playtest {

using namespace Kesto;
using namespace Kesto::Brackle;

/// The real program on the headless host, with a finger to play it. A logged error, or a wait that never ends, throws.
class GameRun {
 public:
  struct Options {
    uint64_t seed = 1;
    /// Without one the run has a temporary folder of its own.
    std::filesystem::path dataFolder;
    /// Stores this as the stage to play next, with so many of each item.
    std::optional<int> stage;
    int itemCount = 0;
    std::string firstScene = "Boot";
    /// Draws off screen at this size.
    std::optional<PixelSize> display;
    /// How much of the screen's top and bottom is not safe.
    float notch = 0;
  };

  /// A press or a release of the finger, which the game sees in the frame after the numbered one.
  struct Touch {
    int64_t frame;
    bool isDown;
    Vector2 point;
  };

  static constexpr Vector2 MidField{375, 800};

  explicit GameRun(const Options& options);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;
  ~GameRun();

  HeadlessHost& Host() { return _host; }
  /// Throws if closing the program logs an error.
  void Close();
  void Restart();

  void RunFrame(double seconds = 1.0 / 60);
  void RunFor(double seconds);
  bool TryRunUntil(const std::function<bool()>& condition, double maxSeconds);
  void RunUntil(const std::function<bool()>& condition, std::string_view what);
  /// Draws the next frame into a PNG file.
  void SaveScreen(const std::filesystem::path& file);

  /// The middle of the active rectangle whose path ends in this way.
  static std::optional<Vector2> Find(std::string_view pathEnd);
  static bool IsAtTitle();
  /// Empty outside play.
  static PhaseId Phase();
  static GameContext& Context();
  static int StageNumber();
  static int StageCount();
  static bool CanAim();
  /// The middle of the shown slot for that type of item: in the pouch, or on the next-stage page.
  static Vector2 SlotOf(Store::ItemType type);

  void Tap(Vector2 point, double holdSeconds = 0.05);
  void Tap(std::string_view pathEnd, double holdSeconds = 0.05);
  /// Presses in the field, and pulls down into the band of a sling level.
  void Pull(const SlingLevel& level);
  void LetGo();

  /// From the boot scene, giving any consent, to the next-stage page.
  void PassTitle();
  void AwaitPage();
  /// From the next-stage page to the first turn, through any tutorial.
  void StartStage();
  /// Taps until the phase is another.
  void TapOn();
  void Retire();

  /// Every press and release of the finger so far, in order.
  std::span<const Touch> Touches() const { return _touches; }

 private:
  /// Keeps the first error that is logged while it exists.
  class ErrorWatch {
   public:
    ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch() { Console::SetSink(std::move(_previous)); }

    void ThrowIfAny() const;

   private:
    Console::Sink _previous;
    std::optional<std::string> _error;
  };

  Options _options;
  bool _ownsDataFolder;
  HeadlessHost _host;
  OffscreenDisplay* _display = nullptr;
  ErrorWatch _errors;
  void Press(Vector2 point);
  void Release(Vector2 point);

  std::optional<Runtime> _runtime;
  Vector2 _pointer;
  std::vector<Touch> _touches;
};

}  // namespace Playtest
