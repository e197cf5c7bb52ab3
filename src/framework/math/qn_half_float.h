#pragma once

#include <array>
#include <cstdint>

#include "framework/entities/qn_singleton.h"

namespace Quarn::Core {

/// Converts between single and half precision by table. The instance may be used from any thread.
class QnHalfFloat final : public QnSingleton<QnHalfFloat> {
 public:
  /// Truncates. What is too large becomes infinity, and what is too small a zero of the same sign.
  uint16_t Pack(float value) const;
  float Unpack(uint16_t value) const;

 private:
  friend class QnSingleton<QnHalfFloat>;

  QnHalfFloat() = default;

  void OnSingletonCreated() override;
  void BuildHalfToFloatTables();
  void BuildFloatToHalfTables();

  std::array<uint32_t, 2048> HalfToFloatMantissaTable{};
  // These two are indexed by a half's sign and exponent.
  std::array<uint32_t, 64> HalfToFloatExponentTable{};
  std::array<uint32_t, 64> HalfToFloatOffsetTable{};
  // And these by a single's.
  std::array<uint16_t, 512> FloatToHalfBaseTable{};
  std::array<uint8_t, 512> FloatToHalfShiftTable{};
};

}  // namespace Quarn::Core
