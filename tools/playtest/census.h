#pragma once

namespace Playtest {

/// What is in memory while the title rests. Two of them tell growth from what is made once, on first use, and kept.
struct Census {
  int objects;
  /// Of the objects, the shared effect materials that wait to be used again, and how many of them the effects' pool
  /// may keep: it makes one whenever more effects play at once than ever before, so that no more wait than were ever
  /// in use at once, less those in use now.
  int waitingMaterials;
  int keptMaterials;
  int waits;
  /// After an opt-out the title keeps waiting for an id that never comes.
  bool isOptOut;
  /// The first effect on a canvas makes a camera, meshes and materials, which all later ones share.
  bool hasShownCanvasEffect;

  static Census Take();

  /// The objects, less the waiting materials that the pool may keep.
  int HeldObjects() const;
};

/// Whether more is held now than before, of two censuses with the same `hasShownCanvasEffect`.
bool HasGrown(const Census& before, const Census& now);

}  // namespace Playtest
