/*
 * Runs a smooth curve through a list of nodes and samples it into mPositions, either in equal
 * steps per segment or at a fixed spacing. Edits flag the nodes they touch; the next query or
 * Generate calls UpdateNodes, which must refresh distances and velocities before Locate and
 * Evaluate use them. Each node's Distance is the straight length from the node before it, so
 * positions by distance follow the chords rather than the true length of the curve.
 */
#include "framework/math/qn_rounded_non_uniform_spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/errors.h"
#include "framework/math/qn_math_interpolation.h"

namespace Quarn::Core {
namespace {

using Node = QnRoundedNonUniformSpline::Node;

/// The velocity at an end of the curve, whose outermost segment runs from `from` to `to`.
QnFloat3 EdgeVelocity(const Node& from, const Node& to, QnFloat3 innerVelocity) {
  // The chord is scaled to length 3, so a straight run ends at unit velocity: (3 - 1) * 0.5 = 1.
  // The test avoids dividing by zero when SetNode has put two neighbours on the same spot.
  const QnFloat3 chord = to.Distance > 0 ? (to.Position - from.Position) * (3 / to.Distance) : QnFloat3::Zero;
  return (chord - innerVelocity.Normalized()) * 0.5f;
}

}  // namespace

// The argument's type picks the mode: an int is a number of steps per segment, a float a spacing.
QnRoundedNonUniformSpline::QnRoundedNonUniformSpline(int divideCount)
    : mType(Type::SectionUniform), mDivideCount(divideCount) {
  if (divideCount < 0) throw Engine::OutOfRangeError("A spline's divide count cannot be negative.");
}

QnRoundedNonUniformSpline::QnRoundedNonUniformSpline(float sectionDistance)
    : mType(Type::SectionNonUniform), mSectionDistance(sectionDistance) {
  // Written as a negation so that not-a-number is refused too.
  if (!(sectionDistance > 0)) throw Engine::OutOfRangeError("A spline's section distance must be above 0.");
}

void QnRoundedNonUniformSpline::Dispose() {
  Clear();
  mPositions.shrink_to_fit();
  mNodes.shrink_to_fit();
}

void QnRoundedNonUniformSpline::Clear() {
  mPositions.clear();
  mNodes.clear();
  mTotalDistance = 0;
  mDirty = false;
}

void QnRoundedNonUniformSpline::AddNode(QnFloat3 position) {
  // Only a repeat of the node at the back is dropped; the same position may return later.
  if (!mNodes.empty() && (position - mNodes.back().Position).SqrMagnitude() <= 0) return;
  MarkEdited(mNodes.emplace_back(Node{.Position = position}));
  if (mType == Type::SectionUniform) mPositions.resize(SlotCount());
}

// Takes the node at the back of mNodes. The new back becomes an end of the curve, so it is flagged
// to get an end's velocity.
void QnRoundedNonUniformSpline::RemoveFirstNode() {
  if (mNodes.size() <= 1) return Clear();
  mNodes.pop_back();
  MarkEdited(mNodes.back());
  if (mType == Type::SectionUniform) mPositions.resize(SlotCount());
}

void QnRoundedNonUniformSpline::RemoveLastNode() {
  if (mNodes.size() <= 1) return Clear();
  mNodes.erase(mNodes.begin());
  MarkEdited(mNodes.front());
  if (mType == Type::SectionUniform) {
    // The node at the front is gone, so the samples worth keeping are the trailing ones. They move
    // down to match the new segment numbers.
    mPositions.erase(mPositions.begin(), mPositions.end() - static_cast<std::ptrdiff_t>(SlotCount()));
  }
}

void QnRoundedNonUniformSpline::SetNode(int index, QnFloat3 position) {
  // A bad index is ignored here, whereas GetNode throws.
  if (index < 0 || index >= GetNodeCount()) return;
  mNodes[index].Position = position;
  MarkEdited(mNodes[index]);
}

QnFloat3 QnRoundedNonUniformSpline::GetNode(int index) const {
  if (index < 0 || index >= GetNodeCount()) throw Engine::OutOfRangeError("The spline has no node at that index.");
  return mNodes[index].Position;
}

float QnRoundedNonUniformSpline::TotalDistance() {
  UpdateNodes();
  return mTotalDistance;
}

QnFloat3 QnRoundedNonUniformSpline::CalcPositionByTime(float time) {
  if (mNodes.size() < 2 || time <= 0) return GetLastNode();
  return time >= 1 ? GetFirstNode() : Locate(TotalDistance() * time);
}

QnFloat3 QnRoundedNonUniformSpline::CalcPositionByDistance(float distance) {
  if (mNodes.size() < 2 || distance <= 0) return GetLastNode();
  // TotalDistance also brings the nodes up to date, which Locate relies on.
  return distance >= TotalDistance() ? GetFirstNode() : Locate(distance);
}

void QnRoundedNonUniformSpline::Generate() {
  UpdateNodes();
  if (mType == Type::SectionUniform) {
    GenerateBySegment();
  } else {
    GenerateByDistance();
  }
  // Kept apart from DirtyFlag, because a distance query may clear that one before the samples are
  // regenerated.
  for (Node& node : mNodes) node.ResampleFlag = false;
}

void QnRoundedNonUniformSpline::MarkEdited(Node& node) {
  node.DirtyFlag = true;
  node.ResampleFlag = true;
  mDirty = true;
}

size_t QnRoundedNonUniformSpline::SlotCount() const {
  // Neighbouring segments share a slot: 3 nodes with 4 divisions need 2 * 4 + 1 = 9.
  return mNodes.size() < 2 ? 0 : (mNodes.size() - 1) * mDivideCount + 1;
}

bool QnRoundedNonUniformSpline::AnyNode(int from, int to, bool Node::* flag) const {
  // Both bounds are inclusive and cut to the list, so callers may ask for neighbours beyond its
  // ends.
  return std::any_of(mNodes.begin() + std::max(from, 0), mNodes.begin() + std::min(to + 1, GetNodeCount()),
                     [flag](const Node& node) { return node.*flag; });
}

void QnRoundedNonUniformSpline::UpdateNodes() {
  if (!mDirty) return;
  // MarkEdited needs a node and Clear resets mDirty, so the list is not empty here.
  mNodes.front().Distance = 0;
  mTotalDistance = 0;
  for (int i = 1; i < GetNodeCount(); ++i) {
    if (AnyNode(i - 1, i, &Node::DirtyFlag))
      mNodes[i].Distance = (mNodes[i].Position - mNodes[i - 1].Position).Magnitude();
    mTotalDistance += mNodes[i].Distance;
  }
  UpdateVelocities();
  // Cleared last, since UpdateVelocities still reads the flags.
  for (Node& node : mNodes) node.DirtyFlag = false;
  mDirty = false;
}

void QnRoundedNonUniformSpline::UpdateVelocities() {
  const int end = GetNodeCount() - 1;
  if (end < 2) {
    mNodes[0].Velocity = mNodes[end].Position - mNodes[0].Position;
    mNodes[end].Velocity = mNodes[0].Position - mNodes[end].Position;
    return;
  }
  for (int i = 1; i < end; ++i) {
    if (!AnyNode(i - 1, i + 1, &Node::DirtyFlag)) continue;
    // The direction is that of the line between the two neighbours, the length that of the segment
    // leading here.
    mNodes[i].Velocity = (mNodes[i + 1].Position - mNodes[i - 1].Position).Normalized() * mNodes[i].Distance;
  }
  // An end follows its neighbour's velocity, and so the node beyond that too.
  if (AnyNode(0, 2, &Node::DirtyFlag)) mNodes[0].Velocity = EdgeVelocity(mNodes[0], mNodes[1], mNodes[1].Velocity);
  if (AnyNode(end - 2, end, &Node::DirtyFlag)) {
    mNodes[end].Velocity = EdgeVelocity(mNodes[end - 1], mNodes[end], mNodes[end - 1].Velocity);
  }
}

QnFloat3 QnRoundedNonUniformSpline::Locate(float distance) const {
  int segment = 0;
  float start = 0;
  // With segments of 3 and 5, a distance of 4 lands 1 into the second. The walk stops at the last
  // segment, so rounding cannot carry it past the end.
  while (segment + 2 < GetNodeCount() && start + mNodes[segment + 1].Distance < distance) {
    start += mNodes[++segment].Distance;
  }
  return Evaluate(segment, distance - start);
}

QnFloat3 QnRoundedNonUniformSpline::Evaluate(int segment, float distance) const {
  const Node& from = mNodes[segment];
  const Node& to = mNodes[segment + 1];
  if (to.Distance <= 0) return to.Position;
  return QnMathInterpolation::SplineInterpolation(from.Position, from.Velocity, to.Position, to.Velocity,
                                                  QnMathInterpolation::HermiteParameter(distance / to.Distance));
}

void QnRoundedNonUniformSpline::GenerateBySegment() {
  for (int segment = 0; segment + 1 < GetNodeCount(); ++segment) {
    // Through the velocities of its ends, a segment also depends on the nodes on either side of it.
    if (!AnyNode(segment - 1, segment + 2, &Node::ResampleFlag)) continue;
    // Segment 1 with 4 divisions starts at slot 4, which segment 0 fills as its last; it writes 5
    // to 8 itself.
    const auto slots = std::span(mPositions).subspan(static_cast<size_t>(segment) * mDivideCount);
    const Node& to = mNodes[segment + 1];
    if (segment == 0) slots[0] = mNodes[0].Position;
    float distance = 0;
    for (int i = 1; i <= mDivideCount; ++i) {
      distance += to.Distance / static_cast<float>(mDivideCount);
      // The last step takes the node itself, as the summed distance may be slightly off.
      slots[i] = i == mDivideCount ? to.Position : Evaluate(segment, distance);
    }
  }
}

void QnRoundedNonUniformSpline::GenerateByDistance() {
  mPositions.clear();
  if (mNodes.size() < 2) return;
  // The gap between neighbouring floats at the full length. A smaller step could be rounded away
  // when added, and the loop below would never end.
  const float finestStep = std::nextafter(mTotalDistance, std::numeric_limits<float>::infinity()) - mTotalDistance;
  if (!(mSectionDistance >= finestStep)) {
    throw Engine::OutOfRangeError("The section distance is too small to advance along a spline of this length.");
  }
  // Stops while a whole section remains, so the final gap is one to two sections: length 4 in
  // steps of 1.5 samples 0 and 1.5, then the end.
  for (float distance = 0; distance + mSectionDistance <= mTotalDistance; distance += mSectionDistance) {
    mPositions.push_back(Locate(distance));
  }
  mPositions.push_back(GetFirstNode());
}

}  // namespace Quarn::Core
