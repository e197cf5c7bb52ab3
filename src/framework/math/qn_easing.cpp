/*
 * Computes eased values in two steps: a share function maps the progress to the part of the way
 * covered, and Curve applies that share between start and end. Out and InOut derive further share
 * functions from a given one. The tables hold a plain function for each Type number, so Easing
 * only checks the number and calls through its table. Clerp stands apart, since it picks a
 * direction from the angles themselves; it has its own slot in the float table, where the vector
 * tables repeat Linear.
 */
#include "framework/math/qn_easing.h"

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

namespace Quarn::Core::QnEasing {
namespace {

/// The same curve run backwards, from the end.
template <float (*In)(float)>
float Out(float t) {
  // For a square at 0.25 this is 1 - 0.75 * 0.75 = 0.4375, where the plain curve gives 0.0625.
  return 1 - In(1 - t);
}

// Runs the curve at double speed and half height, then its mirror image. A square gives 0.125 at
// 0.25 and 0.875 at 0.75. The halves meet at 0.5 only if In(1) is 1.
template <float (*In)(float)>
float InOut(float t) {
  return t < 0.5f ? 0.5f * In(2 * t) : 1 - 0.5f * In(2 - 2 * t);
}

template <int Exponent>
float Power(float t) {
  // Starting from t leaves Exponent - 1 multiplications, so Power<1> returns t itself and serves
  // as Linear.
  float result = t;
  for (int i = 1; i < Exponent; ++i) result *= t;
  return result;
}

float Sine(float t) { return 1 - QnMathf::Cos(t * (QnMathf::PI / 2)); }
// The same as Out<Sine>, since the cosine of (1 - t) quarter turns is the sine of t quarter turns.
// SineInOut likewise equals InOut<Sine>.
float SineOut(float t) { return QnMathf::Sin(t * (QnMathf::PI / 2)); }
float SineInOut(float t) { return 0.5f * (1 - QnMathf::Cos(t * QnMathf::PI)); }
// Exactly 1 at the end, but 2 to the power -10, about 0.001, at the start. Out moves that gap to
// the end.
float Expo(float t) { return QnMathf::Pow(2, 10 * (t - 1)); }
// A quarter circle: 0.6 gives 1 - 0.8 = 0.2. The root needs t between -1 and 1, so progress beyond
// the ends has no real result.
float Circ(float t) { return 1 - QnMathf::Sqrt(1 - t * t); }
// The two factors must differ by 1 for the curve to end on 1. It first dips below the start, to
// about -0.1 near t = 0.42.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
/// Swings out twice as far, so that over half the way it is the same tenth.
float WideBack(float t) { return t * t * (3.5949094f * t - 2.5949094f); }

/// A fall, and three ever smaller hops.
float Bounce(float t) {
  // A parabola with its turning point at peakTime, where the share is peak. 7.5625 is 2.75
  // squared, so the second piece, half a unit of 1 / 2.75 to each side, adds 0.25 to 0.75 and
  // touches 1 at both its ends. The other pieces also meet at 1, so a change to one number breaks
  // the joins.
  const auto hop = [t](float peakTime, float peak) { return 7.5625f * (t - peakTime) * (t - peakTime) + peak; };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
  return hop(2.625f / 2.75f, 0.984375f);
}

// Wraps a Curve object in a plain function whose address fits the delegate types. Argument may be
// a const reference, so it is stripped from the return type to give back a value, not a reference
// to a temporary.
template <const Curve& Kind, class Argument>
std::remove_cvref_t<Argument> Ease(Argument start, Argument end, float time) {
  return Kind(start, end, time);
}

template <class Argument, const Curve&... Kinds>
constexpr auto TableOf(decltype(&Ease<Linear, Argument>) clerp) {
  // Linear and Clerp come first, as numbers 0 and 1 of Type.
  return std::array{&Ease<Linear, Argument>, clerp, &Ease<Kinds, Argument>...};
}

template <class Argument>
constexpr auto Table(decltype(&Ease<Linear, Argument>) clerp = &Ease<Linear, Argument>) {
  // This order must follow Type exactly. A wrong count does not compile, as the arrays have
  // TypeCount elements, but two swapped entries do and would give each other's curve.
  return TableOf<Argument, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic,
                 EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine,
                 EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc,
                 EaseInOutCirc, EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack>(
      clerp);
}

size_t IndexOf(Type type) {
  // A negative number becomes a huge one in the cast, so the single comparison below catches both
  // ends.
  const auto index = static_cast<size_t>(type);
  if (index >= TypeCount) throw Engine::OutOfRangeError("There is no such kind of easing.");
  return index;
}

}  // namespace

// These are constants fixed at compile time, so they are ready even for code that runs during
// static initialization.
constexpr Curve Linear{Power<1>};
constexpr Curve EaseInQuad{Power<2>}, EaseOutQuad{Out<Power<2>>}, EaseInOutQuad{InOut<Power<2>>};
constexpr Curve EaseInCubic{Power<3>}, EaseOutCubic{Out<Power<3>>}, EaseInOutCubic{InOut<Power<3>>};
constexpr Curve EaseInQuart{Power<4>}, EaseOutQuart{Out<Power<4>>}, EaseInOutQuart{InOut<Power<4>>};
constexpr Curve EaseInQuint{Power<5>}, EaseOutQuint{Out<Power<5>>}, EaseInOutQuint{InOut<Power<5>>};
constexpr Curve EaseInSine{Sine}, EaseOutSine{SineOut}, EaseInOutSine{SineInOut};
constexpr Curve EaseInExpo{Expo}, EaseOutExpo{Out<Expo>}, EaseInOutExpo{InOut<Expo>};
constexpr Curve EaseInCirc{Circ}, EaseOutCirc{Out<Circ>}, EaseInOutCirc{InOut<Circ>};
// Bounce is written as the ending form, unlike the other base curves, so Out turns it into the
// starting one, and InOut needs that result.
constexpr Curve EaseInBounce{Out<Bounce>}, EaseOutBounce{Bounce}, EaseInOutBounce{InOut<Out<Bounce>>};
constexpr Curve EaseInBack{Back}, EaseOutBack{Out<Back>}, EaseInOutBack{InOut<WideBack>};

constexpr std::array<EaseFDelegate, TypeCount> FTables = Table<float>(Clerp);
constexpr std::array<EaseF2Delegate, TypeCount> F2Tables = Table<const QnFloat2&>();
constexpr std::array<EaseF3Delegate, TypeCount> F3Tables = Table<const QnFloat3&>();

void Describe(Engine::TypeBuilder<Type>& type) {
  // A kind added to Type needs its name here, besides its place in Table and a higher TypeCount.
  type.Values({{"Linear", Type::Linear},
               {"Clerp", Type::Clerp},
               {"EaseInQuad", Type::EaseInQuad},
               {"EaseOutQuad", Type::EaseOutQuad},
               {"EaseInOutQuad", Type::EaseInOutQuad},
               {"EaseInCubic", Type::EaseInCubic},
               {"EaseOutCubic", Type::EaseOutCubic},
               {"EaseInOutCubic", Type::EaseInOutCubic},
               {"EaseInQuart", Type::EaseInQuart},
               {"EaseOutQuart", Type::EaseOutQuart},
               {"EaseInOutQuart", Type::EaseInOutQuart},
               {"EaseInQuint", Type::EaseInQuint},
               {"EaseOutQuint", Type::EaseOutQuint},
               {"EaseInOutQuint", Type::EaseInOutQuint},
               {"EaseInSine", Type::EaseInSine},
               {"EaseOutSine", Type::EaseOutSine},
               {"EaseInOutSine", Type::EaseInOutSine},
               {"EaseInExpo", Type::EaseInExpo},
               {"EaseOutExpo", Type::EaseOutExpo},
               {"EaseInOutExpo", Type::EaseInOutExpo},
               {"EaseInCirc", Type::EaseInCirc},
               {"EaseOutCirc", Type::EaseOutCirc},
               {"EaseInOutCirc", Type::EaseInOutCirc},
               {"EaseInBounce", Type::EaseInBounce},
               {"EaseOutBounce", Type::EaseOutBounce},
               {"EaseInOutBounce", Type::EaseInOutBounce},
               {"EaseInBack", Type::EaseInBack},
               {"EaseOutBack", Type::EaseOutBack},
               {"EaseInOutBack", Type::EaseInOutBack}});
}

float Clerp(float start, float end, float value) {
  // From 350 to 10 the difference is -340, so the way is 360 - 350 + 10 = 20 degrees upwards, and
  // halfway is 360. Only one turn is corrected, so angles more than 360 apart do not get the short
  // way.
  if (end - start < -180) return start + (360 - start + end) * value;
  // The mirrored case: from 10 to 350 goes 20 degrees down, through 0 to -10. A difference of
  // exactly 180 stays linear.
  if (end - start > 180) return start - (360 - end + start) * value;
  return Linear(start, end, value);
}

float Easing(float start, float end, float value, Type type) { return FTables[IndexOf(type)](start, end, value); }

QnFloat2 Easing(const QnFloat2& start, const QnFloat2& end, float value, Type type) {
  return F2Tables[IndexOf(type)](start, end, value);
}

QnFloat3 Easing(const QnFloat3& start, const QnFloat3& end, float value, Type type) {
  return F3Tables[IndexOf(type)](start, end, value);
}

}  // namespace Quarn::Core::QnEasing
