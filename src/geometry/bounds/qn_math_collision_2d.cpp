/*
 * Works out how to move box A clear of box B by reducing the pair to one box and the origin.
 * Stretching boxes are swept from their previous places, others are compared where they stand now.
 * The difference is taken as B less A, so a vector from the origin to its outline is a move for A.
 */
#include "geometry/bounds/qn_math_collision_2d.h"

#include <cmath>

namespace Quarn::Core::QnMathCollision2D {
namespace {

// In the difference B - A, box A has shrunk to a point at the origin, and its movement is a ray from there.
PenetrationInfo2D Sweep(const QnBoundingBox2D& difference, QnFloat2 movement, bool isCheckPenetration) {
  if (difference.IsColliding()) {
    const auto [onFace, normal] = difference.ClosestPointOnBoundsToPoint(QnFloat2::Zero);
    const float outwards = QnFloat2::Dot(movement, normal);
    if (outwards >= 0) return {};
    // The push out at the start of the step, plus the way A has since moved in. With the left face
    // at -1 and a movement of (2, 0), the move is (-3, 0).
    return {onFace + normal * -outwards, true};
  }

  const float contact = difference.GetRayIntersectionFraction(QnFloat2::Zero, movement).Value;
  if (std::isinf(contact)) return {};
  // Takes back the part of the movement after the contact, on both axes: a contact at 0.25 of (8,
  // 0) gives (-6, 0).
  return {isCheckPenetration ? movement * (contact - 1) : QnFloat2::Zero, true};
}

}  // namespace

PenetrationInfo2D ComputePenetration2D(const QnBoundingBox2D& prevA, const QnBoundingBox2D& nowA, QnFloat2 deltaA,
                                       bool isStretchingA, const QnBoundingBox2D& prevB, const QnBoundingBox2D& nowB,
                                       QnFloat2 deltaB, bool isStretchingB, bool isCheckPenetration) {
  if (isStretchingA || isStretchingB) {
    // Subtracting B's delta lets B stand still while A does all the moving.
    return Sweep(QnBoundingBox2D::MinkowskiDifference(prevB, prevA), deltaA - deltaB, isCheckPenetration);
  }
  if (!isCheckPenetration) return {QnFloat2::Zero, true};

  const auto difference = QnBoundingBox2D::MinkowskiDifference(nowB, nowA);
  if (!difference.IsColliding()) return {};
  // With A from 0 to 4 and B from 3 to 9 on the nearest axis, the difference starts at -1, so A
  // moves by -1. Boxes that just touch count as overlapped with a move of zero.
  return {difference.ClosestPointOnBoundsToPoint(QnFloat2::Zero).Value, true};
}

std::optional<float> GetIntersectionFraction(QnFloat2 startA, QnFloat2 endA, QnFloat2 startB, QnFloat2 endB) {
  const QnFloat2 edgeA = endA - startA;
  const QnFloat2 edgeB = endB - startB;
  const QnFloat2 offset = startB - startA;
  const float denominator = QnFloat2::Cross(edgeA, edgeB);
  const float numerator = QnFloat2::Cross(offset, edgeA);
  // A segment A without length also ends here, so a step without movement crosses nothing.
  if (denominator == 0 || numerator == 0) return std::nullopt;

  const float alongA = QnFloat2::Cross(offset, edgeB) / denominator;
  const float alongB = numerator / denominator;
  if (alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1) return alongA;
  return std::nullopt;
}

}  // namespace Quarn::Core::QnMathCollision2D
