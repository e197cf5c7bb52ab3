#include "tour.h"

#include <algorithm>
#include <fstream>
#include <ranges>

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/util/enum_helper.h"
#include "game/play/gimmicks/cage.h"
#include "game/play/items/pickups.h"
#include "playtest/players.h"
#include "probe/paced_mouse.h"
#include "scratch_folder.h"

namespace Bench {
namespace {

using namespace Engine;
using Playtest::Cage;
using Playtest::FieldItem;
using Playtest::GameRun;
using Playtest::InGame;
using Playtest::ItemType;

/// Of each item, more than any part uses, so that no slot of the pouch empties and moves those after it.
constexpr int ItemCount = 10;
/// Before each touch. A real frame lasts at least as long as one here, so the real program is at least as far, but a
/// screen that comes in may wait for its pictures for half a second, which the rehearsal does not.
constexpr double SettleSeconds = 1;
constexpr double TitleSeconds = 4;

std::string_view NameOf(ItemType type) { return Playtest::EnumHelper<ItemType>::GetName(type).value_or("an item"); }

bool IsAtPage() { return GameRun::Phase() == InGame::NextStagePageId; }
bool IsAtTitleScreen() { return GameRun::IsAtTitle() && GameRun::Find("Title/Start"); }
bool HasStageEnded() { return GameRun::Phase() != InGame::WaitShotId && GameRun::Phase() != Playtest::PhaseId::Empty; }

size_t ShotsLeft() { return GameRun::Context().GetState<Playtest::CannonState>()->StandByShotIds().size(); }

int BubblesLeft() {
  return static_cast<int>(std::ranges::count_if(Scenes::FindComponents<FieldItem>(),
                                                [](const auto& bubble) { return bubble->IsActiveAndEnabled(); }));
}

/// The turns of a stage as a player took them, for a mouse that plays them only while the stage stands.
struct WalkedTurns {
  /// Where each turn began among the touches, and then where the last one ended.
  std::vector<size_t> firstTouches;
  int bubbles = 0;
  int bubblesTaken = 0;
  /// Shots left in the magazine at the end.
  size_t shotsLeft = 0;
};

/// A player who waits for the game to settle before each touch, and says what each one is for.
class Walker {
 public:
  Walker(GameRun& run, uint64_t seed) : _run(run), _seed(seed) {}

  std::vector<std::pair<int, std::string>>& Moments() { return _moments; }
  const std::optional<WalkedTurns>& Turns() const { return _turns; }

  void Say(std::string what) { _moments.emplace_back(static_cast<int>(Clock::FrameCount()), std::move(what)); }
  void Settle(double seconds = SettleSeconds) {
    _run.TryRunUntil([&] { return Look(); }, seconds);
  }
  void Until(const std::function<bool()>& condition, std::string_view what) {
    _run.RunUntil([&] { return Look() || condition(); }, what);
  }

  /// Says so in the frame when it first happens, while the walk waits for something: for what comes of a shot.
  void Watch(std::function<bool()> happened, std::string what) {
    _watches.push_back({std::move(happened), std::move(what)});
  }

  void Tap(std::string_view button) {
    Settle();
    Say(fmt::format("tap {}", button));
    _run.Tap(button);
  }

  /// From the title through the next-stage page to the first turn of the stage.
  void StartFromTitle() {
    Until(IsAtTitleScreen, "the title");
    // The title takes a few seconds to come in before its buttons answer.
    Settle(TitleSeconds);
    Tap("Title/Start");
    Until(IsAtPage, "the next-stage page");
    StartFromPage();
  }

  void StartFromPage() {
    Tap("Page/Start");
    Until([] { return GameRun::CanAim() || GameRun::Phase() == InGame::TutorialPhaseId; }, "the first turn");
    Settle();
  }

  /// Taps the item's slot in the pouch, and lets go in the next frame, well before a touch becomes a long one.
  void Use(ItemType type) {
    Settle();
    Say(fmt::format("use {}", NameOf(type)));
    _run.Tap(GameRun::SlotOf(type), 1.0 / 60);
  }

  void OpenItemDetail(ItemType type) {
    Settle();
    Say("hold an item for its detail");
    _run.Tap(GameRun::SlotOf(type), 0.8);
    Tap("Panel/Close");
  }

  /// Shoots at the level once the cannon is ready, and waits for the next turn or the end of the stage.
  void Shoot(const Playtest::SlingLevel& level) {
    AwaitTurn();
    if (HasStageEnded()) throw Error("the stage ended before its last shot");
    Say("shoot");
    _run.Pull(level);
    _run.RunFor(0.3);
    _run.LetGo();
    AwaitTurn();
  }

  /// Plays the stage to its end with a player who aims, and who uses these items first, one a shot. Throws unless
  /// the stage is cleared.
  void PlayToClear(const std::vector<ItemType>& items = {}) {
    Playtest::AimingPlayer player(_seed);
    auto item = items.begin();
    for (AwaitTurn(); !HasStageEnded(); AwaitTurn()) {
      if (_turns) _turns->firstTouches.push_back(_run.Touches().size());
      if (item != items.end()) {
        // An item holds the cannon for as long as its effect takes to show.
        Use(*item++);
        AwaitTurn();
        if (HasStageEnded()) break;
      }
      Say("aim and shoot");
      player.TakeTurn(_run);
    }
    if (GameRun::Phase() != InGame::StageClearId) throw Error(fmt::format("stage {} was lost", GameRun::StageNumber()));
  }

  /// The same, with the item on every shot, for a stage whose draw decides how many shots it takes: its turns are
  /// marked for the mouse.
  void PlayToClearInAnyShots(ItemType item) {
    _turns.emplace().bubbles = BubblesLeft();
    PlayToClear(std::vector(ShotsLeft(), item));
    _turns->firstTouches.push_back(_run.Touches().size());
    _turns->bubblesTaken = _turns->bubbles - BubblesLeft();
    _turns->shotsLeft = ShotsLeft();
  }

  /// Once the overlay waits for it, after a cut-in, the tutorial's gesture or the last stage's ending.
  void TapOverlay() {
    Until([] { return GameRun::Find("TouchOverlay").has_value(); }, "the overlay");
    Tap("TouchOverlay");
  }

  /// Opts out in the title's settings, which only the title has, and which the data folder keeps: what shows that the
  /// title was reached.
  void OptOutAtTitle() {
    Until(IsAtTitleScreen, "the title");
    Settle(TitleSeconds);
    Tap("Title/Settings");
    Tap("Tracking/OptOut");
    Tap("Panel/Close");
    Settle(2);
  }

  /// Opens the retire dialog and cancels it, then retires.
  void Retire() {
    Tap("Header/Retire");
    Tap("Panel/Cancel");
    Tap("Header/Retire");
    Tap("Panel/Retire");
    Until(IsAtPage, "the next-stage page");
  }

 private:
  /// Until the cannon can be aimed or the stage has ended, and a moment more.
  void AwaitTurn() {
    Until([] { return GameRun::CanAim() || HasStageEnded(); }, "the next turn");
    if (HasStageEnded()) Say("the end of the stage");
    Settle();
  }

  /// Never stops a wait.
  bool Look() {
    for (auto& [happened, what] : _watches) {
      if (!what.empty() && happened()) Say(std::exchange(what, {}));
    }
    return false;
  }

  GameRun& _run;
  uint64_t _seed;
  std::vector<std::pair<int, std::string>> _moments;
  std::optional<WalkedTurns> _turns;
  std::vector<std::pair<std::function<bool()>, std::string>> _watches;
};

/// Through the consent dialog that follows the splash, to the title.
void AgreeToConsent(Walker& walk) {
  walk.Until([] { return GameRun::Find("Panel/Agree").has_value(); }, "the consent dialog");
  walk.Say("the consent dialog after the splash");
  walk.Tap("Panel/Agree");
  walk.Tap("Panel/Submit");
  walk.Until(IsAtTitleScreen, "the title");
}

/// The first boot, with its consent and settings, the tutorial and the first clear, and back to the title from the
/// next-stage page.
void FirstBoot(Walker& walk) {
  AgreeToConsent(walk);
  walk.Tap("Title/Settings");
  walk.Tap("Panel/Close");
  walk.StartFromTitle();
  walk.TapOverlay();
  walk.PlayToClear();
  walk.TapOverlay();
  walk.Until(IsAtPage, "the next stage's page");
  walk.Tap("Page/Back");
  walk.OptOutAtTitle();
}

/// Every item used on a stage of the first world, the item detail opened on the next-stage page and in play, the retire
/// dialog opened and cancelled, and a retire.
void Items(Walker& walk) {
  walk.Until(IsAtTitleScreen, "the title");
  walk.Settle(TitleSeconds);
  walk.Tap("Title/Start");
  walk.Until(IsAtPage, "the next-stage page");
  walk.OpenItemDetail(ItemType::PowerUp);
  walk.StartFromPage();
  walk.OpenItemDetail(ItemType::Bombify);
  // The shortest shots leave the stage to be retired.
  const Playtest::SlingLevel& shortest = Playtest::SlingLevels().front();
  for (const ItemType type :
       {ItemType::PowerUp, ItemType::Bombify, ItemType::Electrify, ItemType::BounceShot, ItemType::BurningShot}) {
    walk.Use(type);
    walk.Shoot(shortest);
  }
  walk.Use(ItemType::TimeFreezer);
  walk.Settle(2);
  walk.Shoot(shortest);
  walk.Retire();
  walk.Say("the page after a retire");
  walk.Settle(2);
}

/// A timed stage of the second world played out to its time up, with its hurry-up alert, and tried again.
void TimeUp(Walker& walk) {
  walk.StartFromTitle();
  walk.Say("wait for the time to run out");
  walk.Until([] { return GameRun::Find("Alert").has_value(); }, "the hurry-up alert");
  walk.Say("the hurry-up alert");
  walk.Until(HasStageEnded, "the time up");
  walk.Say("the time up");
  walk.TapOverlay();
  walk.Until(IsAtPage, "the next-stage page");
  walk.StartFromPage();
}

/// A stage of the third world shot to its last ball, to the game over, and tried again.
void OutOfShots(Walker& walk) {
  walk.StartFromTitle();
  while (!HasStageEnded()) walk.Shoot(Playtest::SlingLevels().front());
  if (GameRun::Phase() != InGame::GameOverId) throw Error("the stage did not end in a game over");
  walk.TapOverlay();
  walk.Until(IsAtPage, "the next-stage page");
  walk.StartFromPage();
}

/// A stage of the second world cleared, on the way breaking its cage, which sets off the bombs inside, and taking the
/// item in its bubble.
void Cages(Walker& walk) {
  walk.StartFromTitle();
  const auto cagesLeft = [] {
    return std::ranges::count_if(Scenes::FindComponents<Cage>(), [](const auto& cage) { return cage->CanHit({}); });
  };
  const auto cages = cagesLeft();
  const int bubbles = BubblesLeft();
  walk.Watch([=] { return cagesLeft() < cages; }, "a cage breaks");
  walk.Watch([=] { return BubblesLeft() < bubbles; }, "a bubble is taken");
  walk.PlayToClear();
  if (cagesLeft() == cages || BubblesLeft() == bubbles) throw Error("no cage was broken, or no bubble taken");
  walk.TapOverlay();
  walk.Until(IsAtPage, "the next-stage page");
}

/// The last stage cleared, with an item on every shot, its ending, and back to the title and the first stage. Its draw
/// of bombs and of the bubble's item is the real program's own, so it takes as many shots as it takes; Electrify,
/// which zaps whatever the shot passes, clears it most often with shots aimed for another draw.
void Ending(Walker& walk) {
  walk.StartFromTitle();
  walk.PlayToClearInAnyShots(ItemType::Electrify);
  walk.TapOverlay();
  walk.StartFromTitle();
}

/// A boot after the privacy policy has changed, which asks for consent again, to the next-stage page and back.
void Reconsent(Walker& walk) {
  AgreeToConsent(walk);
  walk.Settle(TitleSeconds);
  walk.Tap("Title/Start");
  walk.Until(IsAtPage, "the next-stage page");
  walk.Tap("Page/Back");
  walk.OptOutAtTitle();
}

void PublishNewPolicy(const std::filesystem::path& dataFolder) {
  std::ofstream(dataFolder / "remote_config.json") << R"({"privacy_policy_version": 2})";
}

/// A stage started and shot three times, as the figure was walked before the other parts.
void ThreeShots(Walker& walk) {
  walk.StartFromTitle();
  for (int shot = 0; shot < 3 && !HasStageEnded(); ++shot) walk.Shoot(Playtest::SlingLevels().back());
}

struct Part {
  std::string_view name;
  std::optional<int> stage;
  void (*play)(Walker&);
  /// What the player has written in the data folder.
  void (*prepare)(const std::filesystem::path& dataFolder) = nullptr;
};

constexpr std::array Parts{
    Part{"first boot", std::nullopt, FirstBoot},
    Part{"items", 4, Items},
    Part{"time up", 11, TimeUp},
    Part{"out of shots", 17, OutOfShots},
    Part{"cages", 9, Cages},
    Part{"ending", 24, Ending},
    Part{"consent again", 5, Reconsent, PublishNewPolicy},
    Part{"shots in stage 2", 2, ThreeShots},
    Part{"shots in stage 12", 12, ThreeShots},
    Part{"shots in stage 23", 23, ThreeShots},
};

/// Each rehearsal is played by another player, until one plays the same whatever the timing. The last stage, with its
/// turning bar and its magazine of balls and bombs, is lost by most players, and by most mice aimed for another draw.
constexpr uint64_t Attempts = 40;

/// The real program draws its frames on the display's beat, which may come late, and draws its random numbers from
/// the system.
struct Timing {
  std::string_view name;
  uint64_t seed;
  double (*frameSeconds)(int frame);
};

double SteadyFrame(int) { return 1.0 / 60; }

constexpr std::array Timings{
    Timing{"another seed", 101, SteadyFrame},
    Timing{"a frame of 100 ms in 40", 102, [](int frame) { return frame % 40 == 39 ? 0.1 : 1.0 / 60; }},
    Timing{"frames of 20 ms", 103, [](int) { return 1.0 / 50; }},
};

LogLines LinesOf(const std::filesystem::path& file) {
  std::ifstream log(file);
  return ReadLogLines(log);
}

/// The touches of a part, in the headless screen, and any turns of its stage that the mouse may leave out.
struct Script {
  std::vector<GameRun::Touch> touches;
  std::vector<int> lineFrames;
  std::optional<StageTurns> turns;
};

struct Replayed {
  std::string log;
  std::vector<int> lineFrames;
  LogLines lines;
  int turnsPlayed = 0;
};

/// Plays the touches as the probe plays the real program's mouse, after their frames whatever the game does but
/// keeping pace with the analytics as they came on the recorded run, in a copy of the data folder; returns what its
/// analytics then say, and when each line came.
Replayed Replay(const std::filesystem::path& dataFolder, const Script& script, int frames, const Timing& timing) {
  const ScratchFolder copy;
  std::filesystem::copy(dataFolder, copy.Path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path analytics = std::filesystem::path(copy.Path()) / "analytics.jsonl";
  GameRun run({.seed = timing.seed, .dataFolder = copy.Path()});
  PacedMouse<GameRun::Touch> mouse(script.touches, script.lineFrames, script.turns);
  Replayed replayed;
  for (int frame = 0; frame < frames + mouse.Lag(); frame = static_cast<int>(Clock::FrameCount())) {
    replayed.lines = LinesOf(analytics);
    replayed.lineFrames.resize(std::max(replayed.lineFrames.size(), replayed.lines.count), frame);
    mouse.After(frame, replayed.lines, [&](const GameRun::Touch& touch) {
      touch.isDown ? run.Host().Press(touch.point) : run.Host().Release(touch.point);
    });
    run.RunFrame(timing.frameSeconds(frame));
  }
  run.Close();
  replayed.log = PlayLog(copy.Path());
  replayed.turnsPlayed = mouse.TurnsPlayed();
  return replayed;
}

/// Empty if the touches play as rehearsed under every timing, or else the first that plays otherwise.
std::string FirstDeparture(const std::filesystem::path& dataFolder, const Script& script, const Rehearsal& rehearsal) {
  for (const Timing& timing : Timings) {
    try {
      if (const Replayed replayed = Replay(dataFolder, script, rehearsal.frames, timing);
          !rehearsal.IsPlayedBy(replayed.log, replayed.turnsPlayed)) {
        return fmt::format("with {} the analytics say\n{}where they should say\n{}", timing.name, replayed.log,
                           rehearsal.Expected(replayed.turnsPlayed));
      }
    } catch (const std::exception& error) {
      return fmt::format("with {}: {}", timing.name, error.what());
    }
  }
  return {};
}

std::vector<std::string> LinesOfRecord(std::string_view record) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < record.size();) {
    const size_t end = record.find('\n', start);
    lines.emplace_back(record.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

/// Gives the stage as many spare turns after its clear as it had shots left, each a copy of a rehearsed turn in turn,
/// timed after the line before it as that turn was. Fills in what the record must say of the turns.
void AddSpareTurns(Script& script, const WalkedTurns& walked, const LogLines& lines, Rehearsal& rehearsal) {
  auto& touches = script.touches;
  auto& lineFrames = script.lineFrames;
  const std::vector<size_t>& firsts = walked.firstTouches;
  const size_t turnCount = firsts.size() - 1;
  const size_t end = firsts.back();
  const auto firstLine = static_cast<size_t>(
      std::ranges::count_if(lineFrames, [&](int frame) { return frame <= touches[firsts.front()].frame; }));
  const auto endLine = std::ranges::find_if(lines.ends, [&](size_t line) { return line >= firstLine; });
  if (turnCount == 0 || endLine == lines.ends.end() || *endLine - firstLine != turnCount || firstLine == 0)
    throw Error("the turns of the stage did not bring a shot each, and then its end");

  std::vector<std::string> record = LinesOfRecord(rehearsal.log);
  const auto endOfTurns =
      std::ranges::find_if(record, [](const std::string& line) { return line.starts_with("end "); });
  if (endOfTurns - record.begin() < static_cast<ptrdiff_t>(turnCount)) throw Error("the record has too few shots");
  TurnsRecord& said = rehearsal.turnsRecord;
  const auto firstShot = endOfTurns - static_cast<ptrdiff_t>(turnCount);
  for (auto line = record.begin(); line != firstShot; ++line) said.before += *line;
  said.shots.assign(firstShot, endOfTurns);
  for (auto line = endOfTurns + 1; line != record.end(); ++line) said.after += *line;
  const size_t holding = endOfTurns->find("holding ");
  if (holding == std::string::npos) throw Error("the stage's end does not say what the player held");
  said.end = endOfTurns->substr(4, holding - 4);
  const int held = std::stoi(endOfTurns->substr(holding + 8));
  const auto itemShots = std::ranges::count_if(said.shots, [](const auto& shot) { return shot != "shot\n"; });
  said.held = held + static_cast<int>(itemShots) - walked.bubblesTaken;
  said.bubbles = walked.bubbles;
  said.rehearsedTurns = static_cast<int>(turnCount);

  const size_t lastLine = *endLine - 1;
  std::vector<GameRun::Touch> spares;
  std::vector<int> spareLines;
  std::vector<std::pair<int, std::string>> spareMoments;
  StageTurns turns{.firstSteps = {firsts.begin(), firsts.end() - 1}, .firstLine = firstLine};
  int lineBefore = lineFrames[lastLine];
  for (size_t spare = 0; spare < walked.shotsLeft; ++spare) {
    const size_t turn = spare % turnCount;
    const int since = lineFrames[firstLine + turn - 1];
    turns.firstSteps.push_back(end + spares.size());
    spareMoments.emplace_back(lineBefore + static_cast<int>(touches[firsts[turn]].frame) - since, "a spare turn");
    for (size_t touch = firsts[turn]; touch < firsts[turn + 1]; ++touch)
      spares.push_back({lineBefore + touches[touch].frame - since, touches[touch].isDown, touches[touch].point});
    lineBefore += lineFrames[firstLine + turn] - since;
    spareLines.push_back(lineBefore);
    said.shots.push_back(said.shots[turn]);
  }
  turns.firstSteps.push_back(end + spares.size());
  turns.endLine = *endLine + spareLines.size();
  script.turns = std::move(turns);

  // What follows the stage's end comes as if every spare had been taken; a mouse that needs fewer catches up at the
  // end.
  const int spareFrames = lineBefore - lineFrames[lastLine];
  const int endFrame = lineFrames[*endLine];
  for (auto& touch : touches | std::views::drop(end)) touch.frame += spareFrames;
  for (int& frame : lineFrames | std::views::drop(*endLine)) frame += spareFrames;
  auto& moments = rehearsal.moments;
  const auto afterEnd = std::ranges::find_if(moments, [&](const auto& moment) { return moment.first >= endFrame; });
  for (auto& moment : std::ranges::subrange(afterEnd, moments.end())) moment.first += spareFrames;
  moments.insert(afterEnd, spareMoments.begin(), spareMoments.end());
  rehearsal.frames += spareFrames;
  touches.insert(touches.begin() + static_cast<ptrdiff_t>(end), spares.begin(), spares.end());
  lineFrames.insert(lineFrames.begin() + static_cast<ptrdiff_t>(*endLine), spareLines.begin(), spareLines.end());
}

const Part& PartNamed(std::string_view name) {
  const auto part = std::ranges::find(Parts, name, &Part::name);
  if (part == Parts.end()) throw KeyNotFoundError(fmt::format("the tour has no part \"{}\"", name));
  return *part;
}

}  // namespace

std::vector<std::string_view> TourParts() {
  std::vector<std::string_view> names;
  for (const Part& part : Parts) names.push_back(part.name);
  return names;
}

std::string_view Rehearsal::MomentOf(int frame, std::optional<int> turnsEndFrame) const {
  if (turns && turnsEndFrame && frame > *turnsEndFrame) frame += lineFrames[turns->endLine] - *turnsEndFrame;
  const auto after = std::ranges::upper_bound(moments, frame, {}, &std::pair<int, std::string>::first);
  return after == moments.begin() ? std::string_view("the start") : std::string_view(std::prev(after)->second);
}

namespace {

/// Holding as many items as the player had, less those used on the shots played, and plus the bubbles taken.
std::string RecordOfTurns(const TurnsRecord& said, int turnsPlayed, std::string_view held) {
  std::string record = said.before;
  for (const std::string& shot : said.shots | std::views::take(turnsPlayed)) record += shot;
  return record + fmt::format("end {}holding {} items\n", said.end, held) + said.after;
}

int LeastHeld(const TurnsRecord& said, int turnsPlayed) {
  return said.held - static_cast<int>(std::ranges::count_if(said.shots | std::views::take(turnsPlayed),
                                                            [](const auto& shot) { return shot != "shot\n"; }));
}

}  // namespace

std::string Rehearsal::Expected(int turnsPlayed) const {
  if (!turns) return log;
  const int least = LeastHeld(turnsRecord, turnsPlayed);
  const std::string held =
      turnsRecord.bubbles == 0 ? std::to_string(least) : fmt::format("{} to {}", least, least + turnsRecord.bubbles);
  return RecordOfTurns(turnsRecord, turnsPlayed, held);
}

bool Rehearsal::IsPlayedBy(std::string_view record, int turnsPlayed) const {
  if (!turns) return record == log;
  const int least = LeastHeld(turnsRecord, turnsPlayed);
  for (int held = least; held <= least + turnsRecord.bubbles; ++held) {
    if (record == RecordOfTurns(turnsRecord, turnsPlayed, std::to_string(held))) return true;
  }
  return false;
}

Rehearsal Rehearse(std::string_view name, const std::filesystem::path& dataFolder, PixelSize window,
                   uint64_t firstSeed) {
  const Part& part = PartNamed(name);
  if (part.stage) {
    GameRun ready({.dataFolder = dataFolder, .stage = part.stage, .itemCount = ItemCount});
    ready.PassTitle();
    ready.Close();
  }
  for (const char* log : {"analytics.jsonl", "attribution.jsonl"}) std::filesystem::remove(dataFolder / log);
  if (part.prepare) part.prepare(dataFolder);

  std::string failure;
  std::optional<Rehearsal> firstPlayed;
  for (uint64_t seed = firstSeed; seed < firstSeed + Attempts; ++seed) {
    const ScratchFolder copy;
    std::filesystem::copy(dataFolder, copy.Path(), std::filesystem::copy_options::recursive);
    GameRun run({.seed = seed, .dataFolder = copy.Path()});
    Walker walk(run, seed);
    try {
      walk.Settle(2);
      part.play(walk);
    } catch (const std::exception& error) {
      const std::string last = walk.Moments().empty() ? "the start" : walk.Moments().back().second;
      failure = fmt::format("after \"{}\": {}", last, error.what());
      continue;
    }
    const int frames = static_cast<int>(Clock::FrameCount());
    Script script{.touches = {run.Touches().begin(), run.Touches().end()}};
    const Vector2 screen = run.Host().GetScreen().size;
    run.Close();
    const std::string log = PlayLog(copy.Path());
    // Played again as it was, with nothing to keep pace with, to learn when each line of the analytics came.
    Replayed recorded;
    try {
      recorded = Replay(dataFolder, script, frames, {"the rehearsal's", seed, SteadyFrame});
    } catch (const std::exception& error) {
      failure = fmt::format("when played again as rehearsed: {}", error.what());
      continue;
    }
    if (recorded.log != log) {
      failure = fmt::format("when played again as rehearsed the analytics say\n{}where they should say\n{}",
                            recorded.log, log);
      continue;
    }
    script.lineFrames = std::move(recorded.lineFrames);
    Rehearsal rehearsal{.frames = frames, .log = log, .moments = std::move(walk.Moments()), .seed = seed};
    if (walk.Turns()) {
      try {
        AddSpareTurns(script, *walk.Turns(), recorded.lines, rehearsal);
      } catch (const std::exception& error) {
        failure = error.what();
        continue;
      }
      rehearsal.turns = script.turns;
    }
    rehearsal.lineFrames = script.lineFrames;
    for (const auto& [frame, isDown, point] : script.touches) {
      const Vector2 share = point / screen;
      rehearsal.mouse.push_back(
          {static_cast<int>(frame), isDown, PixelSize(Vector2(share.x, 1 - share.y) * Vector2(window))});
    }
    if (const std::string departure = FirstDeparture(dataFolder, script, rehearsal); !departure.empty()) {
      failure = "when replayed " + departure;
      if (!firstPlayed) firstPlayed = std::move(rehearsal);
      continue;
    }
    return rehearsal;
  }
  if (!firstPlayed)
    throw Error(fmt::format("the part \"{}\" cannot be played as written; the last try went wrong {}", name, failure));
  // Then the real program may play it otherwise, which its record shows.
  fmt::print(stderr, "no rehearsal of the part \"{}\" holds under every timing; the first is taken\n", name);
  return std::move(*firstPlayed);
}

std::string PlayLog(const std::filesystem::path& dataFolder) {
  std::string log;
  std::string preferences;
  std::getline(std::ifstream(dataFolder / "preferences.json"), preferences, '\0');
  if (!preferences.empty()) {
    const Json* optOut = Json::Parse(preferences).Find("Common/IsOptOut");
    if (optOut && *optOut != Json(false) && *optOut != Json("false")) log += "opted out\n";
  }
  std::ifstream lines(dataFolder / "analytics.jsonl");
  for (std::string line; std::getline(lines, line);) {
    const Json entry = Json::Parse(line);
    const Json& parameters = *entry.Find("params");
    const auto number = [&](std::string_view name) {
      const Json* value = parameters.Find(name);
      return value && value->If<int64_t>() ? *value->If<int64_t>() : -1;
    };
    const std::string event = *entry.Find("event")->If<std::string>();
    if (event == "stage_start") {
      log += fmt::format("start {}\n", number("stage"));
    } else if (event == "stage_end") {
      // How many items the player holds shows the bubbles taken and the items spent. Which they are is not told, since
      // a bubble may hold any.
      int64_t held = 0;
      if (const Json* items = parameters.Find("owned_items"); items && items->If<std::string>()) {
        const Json counts = Json::Parse(*items->If<std::string>());
        for (const auto& [type, count] : counts.If<Json::Members>() ? *counts.If<Json::Members>() : Json::Members{})
          held += count.If<int64_t>() ? *count.If<int64_t>() : 0;
      }
      log +=
          fmt::format("end {} {} holding {} items\n", number("stage"), number("result") == 1 ? "clear" : "lost", held);
    } else if (event == "shot") {
      const Json* item = parameters.Find("use_item");
      log += item && *item != Json("") ? fmt::format("shot with {}\n", *item->If<std::string>()) : "shot\n";
    }
  }
  return log;
}

}  // namespace Bench
