#pragma once

#include <array>

#include "engine/core/type.h"
#include "framework/math/qn_float3.h"

/// Ways of getting from a start to an end as the progress runs from 0 to 1. The progress is never clamped, and the
/// exponential curves miss their ends by about a thousandth.
namespace Quarn::Core::QnEasing {

/// The numbers are stored in content, and index the tables.
// clang-format off
enum class Type : int32_t {
  Linear, Clerp,
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc,
  EaseInBounce, EaseOutBounce, EaseInOutBounce,
  EaseInBack, EaseOutBack, EaseInOutBack,
};
// clang-format on

inline constexpr size_t TypeCount = 29;

void Describe(Engine::TypeBuilder<Type>& type);

/// One kind of easing, called as a function: `EaseOutBack(start, end, progress)`.
struct Curve {
  float operator()(float start, float end, float value) const { return start + (end - start) * share(value); }
  QnFloat2 operator()(const QnFloat2& start, const QnFloat2& end, float value) const {
    return start + (end - start) * share(value);
  }
  QnFloat3 operator()(const QnFloat3& start, const QnFloat3& end, float value) const {
    return start + (end - start) * share(value);
  }

  /// How much of the way is covered at a progress.
  float (*share)(float);
};

extern const Curve Linear;
extern const Curve EaseInQuad, EaseOutQuad, EaseInOutQuad;
extern const Curve EaseInCubic, EaseOutCubic, EaseInOutCubic;
extern const Curve EaseInQuart, EaseOutQuart, EaseInOutQuart;
extern const Curve EaseInQuint, EaseOutQuint, EaseInOutQuint;
extern const Curve EaseInSine, EaseOutSine, EaseInOutSine;
extern const Curve EaseInExpo, EaseOutExpo, EaseInOutExpo;
extern const Curve EaseInCirc, EaseOutCirc, EaseInOutCirc;
extern const Curve EaseInBounce, EaseOutBounce, EaseInOutBounce;
extern const Curve EaseInBack, EaseOutBack, EaseInOutBack;

/// Linear for angles in degrees, the short way round. The result is not wrapped.
float Clerp(float start, float end, float value);

using EaseFDelegate = float (*)(float start, float end, float time);
using EaseF2Delegate = QnFloat2 (*)(const QnFloat2& start, const QnFloat2& end, float time);
using EaseF3Delegate = QnFloat3 (*)(const QnFloat3& start, const QnFloat3& end, float time);

/// By the number of the kind. For vectors, `Clerp` is linear.
extern const std::array<EaseFDelegate, TypeCount> FTables;
extern const std::array<EaseF2Delegate, TypeCount> F2Tables;
extern const std::array<EaseF3Delegate, TypeCount> F3Tables;

/// These throw for a number that is no kind.
float Easing(float start, float end, float value, Type type);
QnFloat2 Easing(const QnFloat2& start, const QnFloat2& end, float value, Type type);
QnFloat3 Easing(const QnFloat3& start, const QnFloat3& end, float value, Type type);

}  // namespace Quarn::Core::QnEasing
