#pragma once

#include <algorithm>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

/// What the program's analytics log holds so far: how many complete lines, and which of them end a stage.
struct LogLines {
  size_t count = 0;
  std::vector<size_t> ends;
};

/// Complete lines only: the program may be writing the last.
inline LogLines ReadLogLines(std::istream& log) {
  LogLines lines;
  for (std::string line; std::getline(log, line) && !log.eof(); ++lines.count) {
    if (line.find(R"("event":"stage_end")") != std::string::npos) lines.ends.push_back(lines.count);
  }
  return lines;
}

/// The turns of a stage that may take more or fewer shots than on the recorded run, each a run of steps from its
/// first to the next turn's. The recorded run had the log's lines from `firstLine` on from its turns, a line for each,
/// and then the line that ended the stage, `endLine`.
struct StageTurns {
  /// Where each turn begins among the steps, and then where the last one ends.
  std::vector<size_t> firstSteps;
  size_t firstLine = 0;
  size_t endLine = 0;
};

/// A mouse script that keeps pace with the program it drives. It was recorded on a run whose analytics log had each of
/// its lines after a known frame; where the program writes a line later than that, every step after it is held back
/// as many frames, and a step never goes before the lines that came before it on the recorded run. A program that
/// never writes a line is left to the steps before it.
///
/// With stage turns, a turn is played only while the stage has not ended, and the first line from `firstLine` on that
/// ends a stage is taken for the recorded `endLine`: the steps after the turns keep pace with it, sooner or later than
/// on the recorded run, and a turn begun is ended before the rest are left out.
template <typename Step>
class PacedMouse {
 public:
  /// Steps in order of their frames, and the frame after which the recorded run had each line of its log.
  PacedMouse(std::vector<Step> steps, std::vector<int> lineFrames, std::optional<StageTurns> turns = {})
      : _steps(std::move(steps)), _lineFrames(std::move(lineFrames)), _turns(std::move(turns)) {}

  /// After the frame numbered so, with the log holding those lines, gives each step that is then due.
  template <typename Apply>
  void After(int frame, const LogLines& log, Apply&& apply) {
    if (_turns && !_shift) FindEnd(frame, log);
    const auto lines =
        static_cast<size_t>(std::max<ptrdiff_t>(0, static_cast<ptrdiff_t>(log.count) + _shift.value_or(0)));
    for (; _lines < std::min(lines, _lineFrames.size()); ++_lines) _lag = std::max(_lag, frame - _lineFrames[_lines]);
    while (_next < _steps.size()) {
      if (_shift && IsInTurns(_next) && _steps[_next].isDown) {
        _left = _left.value_or(_next);
        _next = _turns->firstSteps.back();
        continue;
      }
      if (!IsDue(_steps[_next], frame)) break;
      apply(_steps[_next++]);
    }
  }

  /// How many frames the program has fallen behind the recorded run; fewer than none once it has ended the stage's
  /// turns sooner.
  int Lag() const { return _lag; }

  /// The frame after which the line that ended the stage's turns came, once it has.
  std::optional<int> EndFrame() const { return _endFrame; }

  /// How many of the stage's turns were begun.
  int TurnsPlayed() const {
    if (!_turns) return 0;
    const size_t played = _left.value_or(_next);
    return static_cast<int>(std::count_if(_turns->firstSteps.begin(), _turns->firstSteps.end() - 1,
                                          [&](size_t first) { return first < played; }));
  }

 private:
  bool IsDue(const Step& step, int frame) const {
    const bool hasLinesBefore = _lines == _lineFrames.size() || _lineFrames[_lines] > step.frame;
    return hasLinesBefore && frame >= step.frame + _lag;
  }

  bool IsInTurns(size_t step) const { return step >= _turns->firstSteps.front() && step < _turns->firstSteps.back(); }

  /// Once the stage has ended, the lines before its end are the turns' and the rest follow the recorded end.
  void FindEnd(int frame, const LogLines& log) {
    const auto end = std::ranges::find_if(log.ends, [&](size_t line) { return line >= _turns->firstLine; });
    if (end == log.ends.end()) return;
    for (; _lines < std::min(*end, _turns->endLine); ++_lines) _lag = std::max(_lag, frame - _lineFrames[_lines]);
    _shift = static_cast<ptrdiff_t>(_turns->endLine) - static_cast<ptrdiff_t>(*end);
    _lines = _turns->endLine + 1;
    _lag = frame - _lineFrames[_turns->endLine];
    _endFrame = frame;
  }

  std::vector<Step> _steps;
  std::vector<int> _lineFrames;
  std::optional<StageTurns> _turns;
  size_t _next = 0;
  size_t _lines = 0;
  int _lag = 0;
  /// Once the stage has ended, what to add to a line's number in the log for its number on the recorded run.
  std::optional<ptrdiff_t> _shift;
  /// The first step of the turns that was left out.
  std::optional<size_t> _left;
  std::optional<int> _endFrame;
};

}  // namespace Bench
