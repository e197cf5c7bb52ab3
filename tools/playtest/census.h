#pragma once

namespace Playtest {

/// What is in memory while the title rests. Two of them tell growth from what is made once, on first use, and kept.
struct Census {
  /// Engine objects, less the shared effect materials that wait to be used again: the effects' pool makes one whenever
  /// more effects play at once than ever before, and keeps it.
  int objects;
  int waits;
  /// After an opt-out the title keeps waiting for an id that never comes.
  bool isOptOut;
  /// The first effect on a canvas makes a camera, meshes and materials, which all later ones share.
  bool hasShownCanvasEffect;

  static Census Take();
};

/// Whether more is held now than before, of two censuses with the same `hasShownCanvasEffect`.
bool HasGrown(const Census& before, const Census& now);

}  // namespace Playtest
