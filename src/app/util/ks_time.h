#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Kesto::Core {

enum class KsTimeFormatType { Serialization = 0, DateTime = 1, Date = 2, HourMinSec = 3, HourMin = 4 };

/// A clock that follows the server's time once it has been given one, and the device's until then. Unix times are
/// whole seconds.
namespace KsTime {

using Span = std::chrono::milliseconds;
using LocalDateTime = std::chrono::local_time<Span>;

/// A moment, with the offset from UTC in which it is shown. The default is the start of the year 1.
struct DateTimeOffset {
  std::chrono::sys_time<Span> utc = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
  std::chrono::minutes offset{0};

  bool operator==(const DateTimeOffset&) const = default;
};

// In a pattern yyyy, MM, dd, HH, mm and ss stand for the fields, and text in single quotes is copied.
inline constexpr std::string_view SerializationFormat = "yyyy-MM-dd'T'HH:mm:ss'Z'";
inline constexpr std::string_view DateTimeFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view DateFormat = "yyyy-MM-dd";
inline constexpr std::string_view HourMinSecFormat = "HH:mm:ss";
inline constexpr std::string_view HourMinFormat = "HH:mm";

bool HasServerUnixTime();
/// 0 without one.
int64_t ServerTime();
void SetServerTime(int64_t unixTimeUtc);
void ClearServerTime();

DateTimeOffset Now();
int64_t NowUnixTime();
int64_t NowUnixTimeMillis();
/// Positive for a moment in the future.
Span GetTimeSpanFromNow(int64_t unixTimeUtc);
inline Span GetTimeSpanToNow(int64_t unixTimeUtc) { return -GetTimeSpanFromNow(unixTimeUtc); }

/// With the offset zero. A moment outside the years 1 to 9999 is out of range.
DateTimeOffset ToLocalDateTimeOffset(int64_t unixTimeUtc);
/// In the device's time zone.
LocalDateTime ToLocalDateTime(int64_t unixTimeUtc);
/// The last second before the moment.
LocalDateTime ToLocalEndDateTime(int64_t unixTimeUtc);

std::string_view GetFormat(KsTimeFormatType formatType);
std::string ToString(const DateTimeOffset& offset, KsTimeFormatType formatType);
std::string FormatUnixTime(int64_t unixTimeUtc, std::string_view format);
std::string FormatUnixTime(int64_t unixTimeUtc, KsTimeFormatType formatType);
inline std::string ToSerializedText(const DateTimeOffset& offset) {
  return ToString(offset, KsTimeFormatType::Serialization);
}
/// Reads an ISO 8601 date, with or without a time and an offset. The empty text gives the default moment.
DateTimeOffset ParseSerializedText(std::string_view text);

}  // namespace KsTime
}  // namespace Kesto::Core
