#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

// The records of the module's older generations, kept as JSON in the preferences. The JSON names are the fields'.
namespace veltrix::daily_challenge {

struct DailyChallengeMonthData {
    /// The month and the year: "3_2024".
    std::string Key;
    bool IsAwardReceived = false;
    bool IsCompletedMonth = false;
    std::optional<std::vector<float>> _days;

    /// A month of `count` days, none started.
    static DailyChallengeMonthData WithDays(std::string key, int count);

    /// The days, or -1 without an array.
    int Count() const;
    /// Day 1 first; -1 outside 1..Count or without an array.
    float operator[](int day) const;
    /// Ignored outside 1..Count.
    void SetDay(int day, float progress);
    /// Whether the 0-based index lies inside the array.
    bool ValidateIndex(int index) const;
    /// The month and the year, month first; none unless the key is two integers joined by "_".
    std::optional<std::array<int, 2>> GetDateAsArray() const;
    /// The first day of the month that the key names; none when it names no month.
    std::optional<DateTime> GetDateFromKey() const;
};

/// The first day of the month that a key such as "3_2024" names: two integers joined by one "_", the month first.
std::optional<DateTime> MonthFromKeyText(std::string_view text);

struct DailyChallengeCommonData {
    /// The decimal digits of a date's 64-bit binary form.
    std::string InstallDateRaw;
    std::string FirstMonthRaw;
    bool IsTutorialShown = false;
    bool IsCompletedFileMigrationFor270 = false;
    bool IsCompletedCacheMigrationFor280 = false;
    bool IsCompletedCacheMigrationFor300 = false;
    OrderedMap<std::string, DailyChallengeMonthData> Months;
};

struct DailyChallengeContent {
    /// The month and the year: "3_2024".
    std::string date;
    std::string dc_path;
    std::string updated_at;
    uint32_t award_id = 0;
    uint32_t crc = 0;

    /// Newest first: by the year of `date`, then by its month; a date that does not parse compares as text.
    int CompareTo(const DailyChallengeContent* other) const;
};

struct PackToUpdate {
    std::string OriginalPackPath;
    std::string CurrentPackPath;
    std::string UpdatedAt;
    std::string DcPath;
    uint32_t AwardId = 0;
};

struct CacheManagerContent {
    std::string DcPath;
    std::string UpdatedAt;
    uint32_t Crc = 0;
};

struct CacheManagerContentToUpdate {
    CacheManagerContent Content;
    std::string OriginalPackPath;
    std::string CurrentPackPath;
};

/// Every table starts empty, so that a record of a generation that never wrote a table reads with it empty; only an
/// explicit null leaves one absent.
struct CacheManagerData {
    std::optional<OrderedMap<std::string, DailyChallengeContent>> DailyChallengeContents{std::in_place};
    std::optional<OrderedMap<std::string, PackToUpdate>> PacksToUpdates{std::in_place};
    std::optional<OrderedMap<std::string, CacheManagerContent>> CacheManagerContents{std::in_place};
    std::optional<OrderedMap<std::string, CacheManagerContentToUpdate>> CacheManagerContentsToUpdate{std::in_place};
};

struct ResourceManagerData {
    std::string ConfigHash;
    std::optional<std::vector<DailyChallengeContent>> Content;
    std::string CdnHash;
    std::string ContentHash;
    std::vector<std::string> Cdn;
};

void to_json(Json& json, const DailyChallengeMonthData& record);
void from_json(const Json& json, DailyChallengeMonthData& record);
void to_json(Json& json, const DailyChallengeCommonData& record);
void from_json(const Json& json, DailyChallengeCommonData& record);
void to_json(Json& json, const DailyChallengeContent& record);
void from_json(const Json& json, DailyChallengeContent& record);
void to_json(Json& json, const PackToUpdate& record);
void from_json(const Json& json, PackToUpdate& record);
void to_json(Json& json, const CacheManagerContent& record);
void from_json(const Json& json, CacheManagerContent& record);
void to_json(Json& json, const CacheManagerContentToUpdate& record);
void from_json(const Json& json, CacheManagerContentToUpdate& record);
void to_json(Json& json, const CacheManagerData& record);
void from_json(const Json& json, CacheManagerData& record);
void to_json(Json& json, const ResourceManagerData& record);
void from_json(const Json& json, ResourceManagerData& record);

}  // namespace veltrix::daily_challenge
