/*
 * Keeps the current time and converts moments to and from text. The clock is a pair in process
 * state: the server's Unix second and the engine's running time at which it was set, so Now adds
 * what has passed since then and no longer consults the wall clock. Unix seconds pass through
 * ToLocalDateTimeOffset, which holds the range check, before they are compared, shifted or
 * formatted. Text is made by one small pattern interpreter and read back by one regular
 * expression, both in terms of UTC plus an offset.
 */
#include "app/util/ks_time.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>
#include <regex>

#include <fmt/core.h>

#include "app/kesto.h"
#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/process_state.h"
#include "engine/platform/application.h"

namespace Kesto::Core::KsTime {
namespace {

using namespace std::chrono;

struct ServerClock {
  std::optional<int64_t> mServerUnixTime;
  float mClientRealtimeSinceStartup = 0;
};

ServerClock& Server() { return ProcessState<ServerClock>(); }

float RealTime() { return static_cast<float>(Clock::RealTime()); }

// Walks the pattern from the left and cuts off what it has handled. Floor, not truncation, keeps
// moments before 1970 in the right second and day.
std::string Format(const DateTimeOffset& moment, std::string_view pattern) {
  const auto shown = floor<seconds>(moment.utc + moment.offset);
  const year_month_day date(floor<days>(shown));
  const hh_mm_ss time(shown - floor<days>(shown));
  const std::array<std::pair<std::string_view, int64_t>, 6> fields{{{"yyyy", static_cast<int>(date.year())},
                                                                    {"MM", static_cast<unsigned>(date.month())},
                                                                    {"dd", static_cast<unsigned>(date.day())},
                                                                    {"HH", time.hours().count()},
                                                                    {"mm", time.minutes().count()},
                                                                    {"ss", time.seconds().count()}}};
  std::string text;
  for (bool isQuoted = false; !pattern.empty();) {
    const auto field =
        std::ranges::find_if(fields, [&](const auto& candidate) { return pattern.starts_with(candidate.first); });
    if (!isQuoted && field != fields.end()) {
      // Pads with zeros to the length of the field's name, so month 7 under MM gives 07.
      text += fmt::format("{:0{}}", field->second, field->first.size());
      pattern.remove_prefix(field->first.size());
      continue;
    }
    // A quote only switches the mode and is not copied. Within quotes the field lookup has no
    // effect, so 'T' gives T, and a quote left open copies the rest as it stands.
    if (pattern.front() == '\'') {
      isQuoted = !isQuoted;
    } else {
      text += pattern.front();
    }
    pattern.remove_prefix(1);
  }
  return text;
}

}  // namespace

bool HasServerUnixTime() { return Server().mServerUnixTime.has_value(); }
int64_t ServerTime() { return Server().mServerUnixTime.value_or(0); }
void SetServerTime(int64_t unixTimeUtc) { Server() = {unixTimeUtc, RealTime()}; }
void ClearServerTime() { Server() = {std::nullopt, RealTime()}; }

DateTimeOffset Now() {
  if (!HasServerUnixTime()) return {floor<Span>(Application::GetHost().WallClock())};
  // With server time 1000 set at running time 20, a call at running time 25.5 gives 1005.5
  // seconds.
  const duration<double> elapsed(RealTime() - Server().mClientRealtimeSinceStartup);
  return {ToLocalDateTimeOffset(ServerTime()).utc + round<Span>(elapsed)};
}

int64_t NowUnixTime() { return floor<seconds>(Now().utc).time_since_epoch().count(); }
int64_t NowUnixTimeMillis() { return Now().utc.time_since_epoch().count(); }
Span GetTimeSpanFromNow(int64_t unixTimeUtc) { return ToLocalDateTimeOffset(unixTimeUtc).utc - Now().utc; }

DateTimeOffset ToLocalDateTimeOffset(int64_t unixTimeUtc) {
  const sys_seconds moment{seconds(unixTimeUtc)};
  // The upper bound is exclusive. The check comes before the return widens seconds to
  // milliseconds, a multiplication by 1000 that could overflow for extreme input.
  if (moment < sys_days(1y / 1 / 1) || moment >= sys_days(10000y / 1 / 1)) {
    throw OutOfRangeError("The moment lies outside the years 1 to 9999.");
  }
  return {moment};
}

LocalDateTime ToLocalDateTime(int64_t unixTimeUtc) {
  const Span sinceEpoch = ToLocalDateTimeOffset(unixTimeUtc).utc.time_since_epoch();
  const std::time_t moment = unixTimeUtc;
  std::tm local{};
  localtime_r(&moment, &local);
  // The offset is the one in force at that very moment, daylight saving included. In a zone nine
  // hours ahead it is 32400, so Unix time 0 becomes 09:00.
  return LocalDateTime(sinceEpoch + seconds(local.tm_gmtoff));
}

// An end at midnight is thus shown as 23:59:59 of the day before.
LocalDateTime ToLocalEndDateTime(int64_t unixTimeUtc) { return ToLocalDateTime(unixTimeUtc) - 1s; }

std::string_view GetFormat(KsTimeFormatType formatType) {
  // The order must match the values of KsTimeFormatType, which serve as the index.
  constexpr std::array Formats{SerializationFormat, DateTimeFormat, DateFormat, HourMinSecFormat, HourMinFormat};
  const int index = static_cast<int>(formatType);
  if (index < 0 || index >= std::ssize(Formats)) throw ArgumentError(std::to_string(index));
  return Formats[index];
}

std::string ToString(const DateTimeOffset& offset, KsTimeFormatType formatType) {
  return Format(offset, GetFormat(formatType));
}

// The offset is zero here, so the text shows UTC and not the device's time zone.
std::string FormatUnixTime(int64_t unixTimeUtc, std::string_view format) {
  return Format(ToLocalDateTimeOffset(unixTimeUtc), format);
}

std::string FormatUnixTime(int64_t unixTimeUtc, KsTimeFormatType formatType) {
  return FormatUnixTime(unixTimeUtc, GetFormat(formatType));
}

DateTimeOffset ParseSerializedText(std::string_view text) {
  if (text.empty()) return {};
  static const std::regex pattern(
      R"((\d{4})-(\d\d)-(\d\d)(?:[T ]([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d))?(?:Z|([+-])([01]\d):([0-5]\d))?)?)");
  std::cmatch match;
  const bool isMatch = std::regex_match(text.data(), text.data() + text.size(), match, pattern);
  // A group that took no part counts as zero: a missing time means midnight. When nothing matched,
  // year, month and day are all zero, which the date check below rejects along with days such as
  // February 30.
  const auto field = [&](int group) { return isMatch && match[group].matched ? std::stoi(match[group]) : 0; };
  const year_month_day date = year(field(1)) / field(2) / field(3);
  if (!date.ok()) throw FormatError(fmt::format("\"{}\" is not a date and time.", text));
  const minutes offset = (hours(field(8)) + minutes(field(9))) * (match[7] == "-" ? -1 : 1);
  // The offset is subtracted to reach UTC: 09:30 with +09:00 is stored as 00:30 and an offset of
  // 540 minutes.
  return {sys_days(date) + hours(field(4)) + minutes(field(5)) + seconds(field(6)) - offset, offset};
}

}  // namespace Kesto::Core::KsTime
