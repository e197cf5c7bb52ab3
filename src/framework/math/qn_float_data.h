/*
 * Plain records that mirror the vector types component by component and tell the engine's type
 * builder which fields they have. Values move in and out through implicit conversions, so a vector
 * can be assigned to a record and read back without a cast. The records do no arithmetic
 * themselves; convert to the vector for that.
 */
#pragma once

#include "engine/core/type_builder.h"
#include "framework/math/qn_float4.h"

// The vectors as records that can be stored in a field: {"X": 1, "Y": 2}.
namespace Quarn::Core {

struct QnFloat2Data {
  // The names given here are the stored keys, so renaming one changes the stored form. A component
  // that is not listed is not described to the builder.
  static void Describe(Engine::TypeBuilder<QnFloat2Data>& type) {
    type.Field("X", &QnFloat2Data::X).Field("Y", &QnFloat2Data::Y);
  }

  // Declared because the constructors below would otherwise suppress it; the field initialisers
  // make the result zero.
  QnFloat2Data() = default;
  QnFloat2Data(float x, float y) : X(x), Y(y) {}
  QnFloat2Data(QnFloat2 value) : X(value.X), Y(value.Y) {}

  operator QnFloat2() const { return ToQnFloat2(); }
  QnFloat2 ToQnFloat2() const { return {X, Y}; }

  float X = 0;
  float Y = 0;
};

struct QnFloat3Data {
  static void Describe(Engine::TypeBuilder<QnFloat3Data>& type) {
    type.Field("X", &QnFloat3Data::X).Field("Y", &QnFloat3Data::Y).Field("Z", &QnFloat3Data::Z);
  }

  QnFloat3Data() = default;
  QnFloat3Data(float x, float y, float z) : X(x), Y(y), Z(z) {}
  QnFloat3Data(QnFloat3 value) : X(value.X), Y(value.Y), Z(value.Z) {}

  operator QnFloat3() const { return ToQnFloat3(); }
  QnFloat3 ToQnFloat3() const { return {X, Y, Z}; }

  float X = 0;
  float Y = 0;
  float Z = 0;
};

struct QnFloat4Data {
  static void Describe(Engine::TypeBuilder<QnFloat4Data>& type) {
    type.Field("X", &QnFloat4Data::X)
        .Field("Y", &QnFloat4Data::Y)
        .Field("Z", &QnFloat4Data::Z)
        .Field("W", &QnFloat4Data::W);
  }

  QnFloat4Data() = default;
  QnFloat4Data(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
  QnFloat4Data(QnFloat4 value) : X(value.X), Y(value.Y), Z(value.Z), W(value.W) {}

  operator QnFloat4() const { return ToQnFloat4(); }
  QnFloat4 ToQnFloat4() const { return {X, Y, Z, W}; }

  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 0;
};

}  // namespace Quarn::Core
