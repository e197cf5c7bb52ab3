#include "framework/math/qn_four_direction.h"

namespace Quarn::Core::QnFourDirection {

Type ToFourDirection(QnFloat2 direction) {
  if (direction.SqrMagnitude() < QnMathf::SufficientlySmallSq) return Type::Invalid;
  // Comparing the components, not an angle, puts both left diagonals exactly on their side of the boundary.
  if (QnMathf::Abs(direction.X) >= QnMathf::Abs(direction.Y)) return direction.X > 0 ? Type::Right : Type::Left;
  return direction.Y > 0 ? Type::Up : Type::Down;
}

Type Opposite(Type direction) {
  switch (direction) {
    case Type::Up:
      return Type::Down;
    case Type::Down:
      return Type::Up;
    case Type::Left:
      return Type::Right;
    case Type::Right:
      return Type::Left;
    default:
      return Type::Invalid;
  }
}

}  // namespace Quarn::Core::QnFourDirection
