#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Bench {

/// A mouse script that keeps pace with the program it drives. It was recorded on a run whose analytics log had each of
/// its lines after a known frame; where the program writes a line later than that, every step after it is held back
/// as many frames, and a step never goes before the lines that came before it on the recorded run. A program that
/// never writes a line is left to the steps before it.
template <typename Step>
class PacedMouse {
 public:
  /// Steps in order of their frames, and the frame after which the recorded run had each line of its log.
  PacedMouse(std::vector<Step> steps, std::vector<int> lineFrames)
      : _steps(std::move(steps)), _lineFrames(std::move(lineFrames)) {}

  /// After the frame numbered so, with the log holding that many lines, gives each step that is then due.
  template <typename Apply>
  void After(int frame, size_t lines, Apply&& apply) {
    for (; _lines < std::min(lines, _lineFrames.size()); ++_lines) _lag = std::max(_lag, frame - _lineFrames[_lines]);
    for (; _next < _steps.size() && IsDue(_steps[_next], frame); ++_next) apply(_steps[_next]);
  }

  /// How many frames the program has fallen behind the recorded run.
  int Lag() const { return _lag; }

 private:
  bool IsDue(const Step& step, int frame) const {
    const bool hasLinesBefore = _lines == _lineFrames.size() || _lineFrames[_lines] > step.frame;
    return hasLinesBefore && frame >= step.frame + _lag;
  }

  std::vector<Step> _steps;
  std::vector<int> _lineFrames;
  size_t _next = 0;
  size_t _lines = 0;
  int _lag = 0;
};

}  // namespace Bench
