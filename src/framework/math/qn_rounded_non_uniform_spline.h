#pragma once

#include <span>
#include <vector>

#include "engine/core/disposable.h"
#include "framework/math/qn_float3.h"

namespace Quarn::Core {

/// A smooth curve through nodes at any spacing, measured by the straight distances between them. An edit costs only the
/// nodes and samples near it.
///
/// It is named like a trail behind something that moves: the *first* node is the newest, at the end of the list, and
/// the *last* is node 0.
class QnRoundedNonUniformSpline final : public Engine::IDisposable {
 public:
  enum class Type { SectionUniform = 0, SectionNonUniform = 1 };

  struct Node {
    QnFloat3 Position;
    QnFloat3 Velocity;
    /// From the node before.
    float Distance = 0;
    /// Edited since velocities and distances were worked out.
    bool DirtyFlag = true;
    /// Edited since the samples were generated.
    bool ResampleFlag = true;
  };

  /// Samples every segment `divideCount` times. Throws if that is negative.
  explicit QnRoundedNonUniformSpline(int divideCount);
  /// Samples at this step along the curve. Throws unless it is above 0.
  explicit QnRoundedNonUniformSpline(float sectionDistance);

  void Dispose() override;
  void Clear();

  /// Does nothing if the first node is there already.
  void AddNode(QnFloat3 position);
  void RemoveFirstNode();
  void RemoveLastNode();
  /// Does nothing for an index without a node.
  void SetNode(int index, QnFloat3 position);

  int GetNodeCount() const { return static_cast<int>(mNodes.size()); }
  /// Throws for an index without a node.
  QnFloat3 GetNode(int index) const;
  QnFloat3 GetFirstNode() const { return mNodes.empty() ? QnFloat3::Zero : mNodes.back().Position; }
  QnFloat3 GetLastNode() const { return mNodes.empty() ? QnFloat3::Zero : mNodes.front().Position; }

  float TotalDistance();
  /// `time` runs from 0 at node 0 to 1 at the newest node, and is held to that range.
  QnFloat3 CalcPositionByTime(float time);
  QnFloat3 CalcPositionByDistance(float distance);

  /// Brings `Positions` up to date. Throws if the step is too small to advance along a curve this long.
  void Generate();

  /// The samples, from node 0 on. When sampling by distance, the final step is stretched to land on the end.
  std::span<const QnFloat3> Positions() const { return mPositions; }
  std::span<const Node> Nodes() const { return mNodes; }

 private:
  void MarkEdited(Node& node);
  size_t SlotCount() const;
  bool AnyNode(int from, int to, bool Node::* flag) const;

  void UpdateNodes();
  void UpdateVelocities();
  QnFloat3 Locate(float distance) const;
  QnFloat3 Evaluate(int segment, float distance) const;
  void GenerateBySegment();
  void GenerateByDistance();

  Type mType;
  std::vector<QnFloat3> mPositions;
  std::vector<Node> mNodes;
  int mDivideCount = 0;
  float mSectionDistance = 0;
  bool mDirty = false;
  float mTotalDistance = 0;
};

}  // namespace Quarn::Core
