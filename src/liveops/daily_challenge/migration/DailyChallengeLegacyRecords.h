#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
};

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

    /// Newest first: by the year of `date`, then by its month, both in reverse; none compares equal.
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

/// Absent tables stay absent, as the older generations wrote them.
struct CacheManagerData {
    std::optional<OrderedMap<std::string, DailyChallengeContent>> DailyChallengeContents;
    std::optional<OrderedMap<std::string, PackToUpdate>> PacksToUpdates;
    std::optional<OrderedMap<std::string, CacheManagerContent>> CacheManagerContents;
    std::optional<OrderedMap<std::string, CacheManagerContentToUpdate>> CacheManagerContentsToUpdate;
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
