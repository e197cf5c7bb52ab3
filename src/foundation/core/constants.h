#pragma once

namespace Wexlor {

/// The base of classes that only group constants.
struct Constants {};

struct EngineConstants : Constants {
  /// The mask of the axes x, y and z.
  static constexpr int AxisAll = 7;
};

}  // namespace Wexlor
