#pragma once

#include "engine/base/DateTime.h"

// The extension classes of the date-time, its file-time and calendar-number forms and its Unix timestamps, as free
// functions (see DictionaryExt.h). `DateTime` carries no kind, so the zone is named by the function that is called.
namespace veltrix::core {

/// The file time (100 ns ticks since 1601, UTC) of a UTC value, in digits. An earlier date throws `std::out_of_range`.
std::string ToFileTimeUtcString(DateTime utc);
/// The same of a local value.
std::string ToFileTimeString(DateTime local);
/// The file time of a UTC value as a number; an earlier date gives 0.
int64_t ToFileTimeUtc(DateTime utc);
/// An empty text or a number out of range gives the default; a text that is no number counts as 0.
DateTime GetDateTimeFromFileUtc(std::string_view text, DateTime defaultValue = {});
/// The same, in local time.
DateTime FromFileTimeString(std::string_view text, DateTime defaultValue = {});

/// The number whose digits are yyyyMMddHHmmss.
int64_t ToSecondsPrecision(DateTime value);
/// Digits that are no date are logged and give the default.
DateTime FromSecondsPrecision(int64_t number, DateTime defaultValue = {});

/// The ticks of 1970-01-01 00:00:00.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
static_assert(kUnixEpochTicks == DateTime::UnixEpoch().ticks);
inline constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;

// These take the value as it stands, with no zone conversion, and truncate towards the epoch.

/// The low 32 bits.
uint32_t ToUnixTimestamp(DateTime value);
int64_t ToUnixTimestamp64(DateTime value);
DateTime FromUnixTimestamp(uint32_t seconds);
/// Throws `std::out_of_range` beyond the years 1 to 9999.
DateTime FromUnixTimestamp64(int64_t seconds);

}  // namespace veltrix::core
