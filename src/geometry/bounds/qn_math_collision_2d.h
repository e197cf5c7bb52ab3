#pragma once

#include <optional>

#include "geometry/bounds/qn_bounding_box_2d.h"

namespace Quarn::Core::QnMathCollision2D {

struct PenetrationInfo2D {
  /// What to move box A by, from where it is now, to resolve the contact.
  QnFloat2 MoveSize;
  bool IsOverlapped = false;
};

/// Resolves box A against box B over one step.
///
/// If either is stretching, the previous boxes are swept along their deltas, so a fast box cannot pass through a thin
/// one. Boxes that met before the step collide only if A moves further in. A contact within the step is always
/// reported, but is given a move only with `isCheckPenetration`.
///
/// Otherwise the present boxes are compared; without `isCheckPenetration` the caller is taken to know that they
/// overlap.
PenetrationInfo2D ComputePenetration2D(const QnBoundingBox2D& prevA, const QnBoundingBox2D& nowA, QnFloat2 deltaA,
                                       bool isStretchingA, const QnBoundingBox2D& prevB, const QnBoundingBox2D& nowB,
                                       QnFloat2 deltaB, bool isStretchingB, bool isCheckPenetration);

/// How far along segment A, from 0 to 1, it crosses segment B. Parallel segments never cross, and B's very start does
/// not count.
std::optional<float> GetIntersectionFraction(QnFloat2 startA, QnFloat2 endA, QnFloat2 startB, QnFloat2 endB);

}  // namespace Quarn::Core::QnMathCollision2D
