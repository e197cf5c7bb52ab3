/*
 * Plays at random and watches for errors, dead ends and growing memory. `Play` alternates trips of
 * random actions with a return to the title, where `TakeCensus` compares what is held with the
 * visit before and then leads back into the game. The random choices here and the aiming player
 * both start from the seed in the options.
 */
#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "game/core/config/stage_config.h"
#include "playtest/census.h"
#include "playtest/commands.h"
#include "playtest/players.h"

namespace Playtest {
namespace {

constexpr double SecondsBetweenTrips = 90;

class Monkey {
 public:
  explicit Monkey(const GameRun::Options& options) : _run(options), _random(options.seed), _aimer(options.seed) {}

  void Play(double minutes) {
    // Assets stay once loaded, so they are all brought in before anything is counted.
    for (const std::string& path : Assets::Load<StageConfig>("Configs/StageConfig")->StagePaths())
      Assets::Load<Template>(path);
    _run.PassTitle();
    // Goes on past the time until two censuses have been compared, since a run without a
    // comparison would say nothing about leaks.
    for (const double end = minutes * 60; _run.Host().Now() < end || _comparisons == 0;) {
      for (const double trip = _run.Host().Now() + SecondsBetweenTrips; _run.Host().Now() < trip;) Act();
      GoToTitle();
      TakeCensus();
    }
    // Closed explicitly, so that an error logged during shutdown fails the run.
    _run.Close();
    fmt::print("{} actions, {} visits of the title\n", _actions, _visits);
  }

 private:
  Vector2 AnyPoint() { return _run.Host().GetScreen().size * Vector2{_random.Value(), _random.Value()}; }

  void Idle(float seconds) {
    for (const double end = _run.Host().Now() + seconds; _run.Host().Now() < end;) {
      const float draw = _random.Value();
      // One draw picks the frame time: 2% are hitches of 0.1 to 0.5 seconds, 8% last a
      // millisecond, and the rest range from 8 to 35 milliseconds.
      _run.RunFrame(draw < 0.02f ? _random.Range(0.1f, 0.5f) : draw < 0.1f ? 0.001f : _random.Range(0.008f, 0.035f));
    }
  }

  // With zero seconds no frame runs in between, so press, move and release all reach the game
  // together.
  void Touch(Vector2 from, Vector2 to, float seconds) {
    _run.Host().Press(from);
    Idle(seconds / 2);
    _run.Host().Move(to);
    Idle(seconds / 2);
    _run.Host().Release(to);
  }

  void TouchIfShown(std::string_view pathEnd, float seconds = 0.05f) {
    if (const auto point = GameRun::Find(pathEnd)) Touch(*point, *point, seconds);
  }

  void Act() {
    // "Page/Start" is listed twice to be drawn twice as often, 2 times in 6.
    constexpr std::array Buttons{"Title/Start", "Page/Start",   "Page/Start",
                                 "Panel/Close", "Panel/Cancel", "Panel/Retire"};
    ++_actions;
    // The limits below are cumulative: 15% taps, 25% drags, 12% touches in the slot row, 2%
    // retire, 1% focus or pause events and 15% aimed turns. A turn that cannot be aimed falls
    // through to the buttons.
    const float draw = _random.Value();
    const Vector2 point = AnyPoint();
    const Vector2 slot(point.x, 66);
    if (draw < 0.15f) {
      Touch(point, point, _random.Range(0.0f, 0.1f));
    } else if (draw < 0.40f) {
      // The drag leans downward, the direction in which `GameRun::Pull` draws a shot.
      Touch(point, point + Vector2{_random.Range(-200.0f, 200.0f), _random.Range(-400.0f, 60.0f)}, _random.Value());
    } else if (draw < 0.52f) {
      // Draws from 0.40 to 0.43, a quarter of this branch, hold the slot for half a second; the
      // others just tap it.
      Touch(slot, slot, draw < 0.43f ? 0.5f : 0.05f);
    } else if (draw < 0.54f) {
      TouchIfShown("Header/Retire");
    } else if (draw < 0.55f) {
      _run.Host().Post(_random.Value() < 0.5f ? HostEvent(FocusEvent{_actions % 2 == 0})
                                              : HostEvent(PauseEvent{_actions % 2 == 0}));
    } else if (draw < 0.70f && GameRun::CanAim()) {
      _aimer.TakeTurn(_run);
    } else {
      TouchIfShown(Buttons[_random.Range(0, static_cast<int>(Buttons.size()))]);
    }
    Idle(_random.Range(0.0f, 0.5f));
  }

  /// By the input that each screen asks for, so that one which leads nowhere is found.
  void GoToTitle() {
    for (int steps = 0; !GameRun::IsAtTitle(); ++steps) {
      if (steps == 60)
        throw Error(fmt::format("no input leads on from the phase \"{}\"", GameRun::Phase().Id.ToString()));
      // Panels are answered before the phase is considered, so an open dialog gets its own button.
      if (GameRun::Find("Panel/Close")) {
        _run.Tap("Panel/Close");
      } else if (GameRun::Find("Panel/Retire")) {
        _run.Tap("Panel/Retire");
      } else if (GameRun::Phase() == InGame::NextStagePageId) {
        TouchIfShown("Page/Back");
      } else if (GameRun::Phase() == InGame::WaitShotId) {
        _run.Retire();
      } else {
        _run.Tap(GameRun::MidField);
      }
      _run.RunFor(0.6);
    }
  }

  void TakeCensus() {
    _run.RunFor(3);
    // A touch that was under way when the scene changed may have started the game again.
    if (!GameRun::IsAtTitle()) return;
    ++_visits;
    const Census now = Census::Take();
    // The first effect on a canvas leaves lasting objects behind, so a census from before it
    // cannot be compared with one after it. Such a census, like the very first, only becomes the
    // new base.
    if (_last && now.hasShownCanvasEffect == _last->hasShownCanvasEffect) {
      ++_comparisons;
      if (HasGrown(*_last, now)) {
        throw Error(
            fmt::format("between two visits of the title the objects went from {} to {}, and the waits from {} to {}",
                        _last->HeldObjects(), now.HeldObjects(), _last->waits, now.waits));
      }
    }
    // Each visit is measured against the one before, not against the first.
    _last = now;
    _run.PassTitle();
  }

  GameRun _run;
  RandomGenerator _random;
  AimingPlayer _aimer;
  std::optional<Census> _last;
  int _actions = 0;
  int _visits = 0;
  int _comparisons = 0;
};

}  // namespace

void RunMonkey(const GameRun::Options& options, double minutes) { Monkey(options).Play(minutes); }

}  // namespace Playtest
