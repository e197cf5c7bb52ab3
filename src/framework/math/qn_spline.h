#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Quarn::Core {

/// A uniform Catmull-Rom curve: it passes through its points, and takes the same time from each to the next.
class QnSpline {
 public:
  QnSpline() = default;
  explicit QnSpline(std::span<const Engine::Vector3> points) { AddPoints(points); }

  void AddPoint(Engine::Vector3 point) { mPoints.push_back(point); }
  void AddPoints(std::span<const Engine::Vector3> points) {
    mPoints.insert(mPoints.end(), points.begin(), points.end());
  }

  /// `time` runs from 0 at the first point to 1 at the last, and is held to that range. Zero without points.
  Engine::Vector3 GetPoint(float time) const;

 private:
  struct CatmullRom;

  std::vector<Engine::Vector3> mPoints;
};

}  // namespace Quarn::Core
