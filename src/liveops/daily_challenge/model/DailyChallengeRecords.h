#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "storage/Schema.h"

/// The daily challenge's stored records and the content service's catalogue body. Every date is unsigned seconds
/// since 1970-01-01 00:00 on the date's own clock; a month is keyed by its first day at 00:00.
namespace veltrix::daily_challenge {

enum class ClassId : uint8_t {
    ModuleDataContainer = 1,
    ModuleDataClass = 2,
    MonthDataClass = 3,
    ResourcesManagerContainer = 4,
    ResourcesManagerClass = 5,
    CacheManagerContainer = 6,
    CacheManagerData = 7,
    CacheManagerFileToUpdate = 8,
    CacheManagerContentToUpdate = 9,
    ResponseContainer = 100,
    ResponseClass = 101,
    ResponseContentClass = 102,
    ResponseFileClass = 103,
};

struct DailyChallengeMonthDataModel {
    uint32_t Key = 0;
    bool IsAwardReceived = false;
    bool IsCompletedMonth = false;
    /// Day 1 first, each from 0 (not started) to 1 (completed).
    std::vector<float> Days;

    bool operator==(const DailyChallengeMonthDataModel&) const = default;

    static constexpr auto Schema =
        storage::Record<3>("DailyChallengeMonthDataModel", storage::Field<1>(&DailyChallengeMonthDataModel::Key),
                           storage::Field<2>(&DailyChallengeMonthDataModel::IsAwardReceived),
                           storage::Field<3>(&DailyChallengeMonthDataModel::IsCompletedMonth),
                           storage::ArrayField<4>(&DailyChallengeMonthDataModel::Days));
};

using MonthsTable = OrderedMap<uint32_t, DailyChallengeMonthDataModel>;

struct DailyChallengeModuleDataModel {
    uint32_t InstallDate = 0;
    /// A date inside the earliest month that the calendar offers, not necessarily a month key.
    uint32_t FirstMonthDate = 0;
    bool IsTutorialShown = false;
    MonthsTable Months;
    /// Copied along, never interpreted.
    std::string Version;
    bool IsMigrateTo330 = false;
    bool IsMigrateTo341 = false;

    /// Each month is kept under its own key, with a share from 0 to 1 for each of its days.
    bool IsSound() const;

    /// The date form of `FirstMonthDate`, computed while none is kept.
    DateTime FirstMonthDateTime();
    void UpdateFirstMonthDateTime();

    static constexpr auto Schema = storage::Record<2, 1>(
        "DailyChallengeModuleDataModel", storage::Field<1>(&DailyChallengeModuleDataModel::InstallDate),
        storage::Field<2>(&DailyChallengeModuleDataModel::FirstMonthDate),
        storage::Field<3>(&DailyChallengeModuleDataModel::IsTutorialShown),
        storage::Field<4>(&DailyChallengeModuleDataModel::Months),
        storage::Field<5>(&DailyChallengeModuleDataModel::Version),
        storage::Field<6>(&DailyChallengeModuleDataModel::IsMigrateTo330),
        storage::Field<7>(&DailyChallengeModuleDataModel::IsMigrateTo341));

    /// Kept by `FirstMonthDateTime`; not stored.
    DateTime firstMonthDateTimeCache = DateTime::MinValue();
};

/// One month of content.
struct DailyChallengeBackendContentModel {
    uint32_t Date = 0;
    uint32_t FileId = 0;
    /// The month's cup in the awards catalogue; 0 for none.
    uint32_t AwardId = 0;
    uint32_t UpdatedAt = 0;

    bool operator==(const DailyChallengeBackendContentModel&) const = default;

    /// Newest month first; the day and the other fields take no part.
    int CompareTo(const DailyChallengeBackendContentModel* other) const;

    static constexpr auto Schema = storage::Record<102>(
        "DailyChallengeBackendContentModel", storage::Field<1>(&DailyChallengeBackendContentModel::Date),
        storage::Field<2>(&DailyChallengeBackendContentModel::FileId),
        storage::Field<3>(&DailyChallengeBackendContentModel::AwardId),
        storage::Field<4>(&DailyChallengeBackendContentModel::UpdatedAt));
};

/// One month pack.
struct DailyChallengeBackendFileModel {
    uint32_t FileId = 0;
    /// Appended to each delivery network's base.
    std::string Url;
    uint32_t Crc = 0;
    uint32_t UpdatedAt = 0;

    bool operator==(const DailyChallengeBackendFileModel&) const = default;

    static constexpr auto Schema = storage::Record<103>("DailyChallengeBackendFileModel",
                                                        storage::Field<1>(&DailyChallengeBackendFileModel::FileId),
                                                        storage::Field<2>(&DailyChallengeBackendFileModel::Url),
                                                        storage::Field<3>(&DailyChallengeBackendFileModel::Crc),
                                                        storage::Field<4>(&DailyChallengeBackendFileModel::UpdatedAt));
};

/// The catalogue of months, packs and delivery networks: the content service's body.
struct DailyChallengeBackendResponseModel {
    std::vector<DailyChallengeBackendContentModel> Content;
    std::vector<DailyChallengeBackendFileModel> Files;
    std::vector<std::string> Cdn;
    /// A month may be served by a pack of the same calendar month of another year.
    bool IsRepeatable = false;

    // Built by `PrepareDictionary`, never stored. The first entry of a key wins.
    std::unordered_map<uint32_t, DailyChallengeBackendFileModel> FilesDictionary;
    std::unordered_map<uint32_t, DailyChallengeBackendContentModel> ContentDictionary;

    void PrepareDictionary();
    const DailyChallengeBackendFileModel* FindFile(uint32_t fileId) const;
    const DailyChallengeBackendContentModel* FindContent(uint32_t monthKey) const;

    static constexpr auto Schema = storage::Record<101, 100>(
        "DailyChallengeBackendResponseModel", storage::ArrayField<1>(&DailyChallengeBackendResponseModel::Content),
        storage::ArrayField<2>(&DailyChallengeBackendResponseModel::Files),
        storage::ArrayField<3>(&DailyChallengeBackendResponseModel::Cdn),
        storage::Field<4>(&DailyChallengeBackendResponseModel::IsRepeatable));
};

/// The last catalogue received, with its server time and tag.
struct DailyChallengeBackendDataModel {
    DailyChallengeBackendResponseModel Response;
    /// "X-Quil-Time" of that answer.
    uint32_t ServerTime = 0;
    /// "x-quil-etag", sent back as "If-None-Match".
    std::string ResponseEtag;

    static constexpr auto Schema = storage::Record<5, 4>(
        "DailyChallengeBackendDataModel", storage::Field<1>(&DailyChallengeBackendDataModel::Response),
        storage::Field<2>(&DailyChallengeBackendDataModel::ServerTime),
        storage::Field<3>(&DailyChallengeBackendDataModel::ResponseEtag));
};

/// Which packs are on disk, which months they serve, and which months wait for a newer pack. Index 2 is not used.
struct DailyChallengeCacheManagerDataModel {
    OrderedMap<uint32_t, DailyChallengeBackendFileModel> CachedFiles;
    OrderedMap<uint32_t, DailyChallengeBackendContentModel> CachedContent;
    OrderedMap<uint32_t, DailyChallengeBackendContentModel> CachedContentToUpdate;

    static constexpr auto Schema = storage::Record<7, 6>(
        "DailyChallengeCacheManagerDataModel", storage::Field<1>(&DailyChallengeCacheManagerDataModel::CachedFiles),
        storage::Field<3>(&DailyChallengeCacheManagerDataModel::CachedContent),
        storage::Field<4>(&DailyChallengeCacheManagerDataModel::CachedContentToUpdate));
};

/// No container holds it; kept so that the class id stays taken.
struct DailyChallengeCacheManagerFileToUpdateModel {
    DailyChallengeBackendFileModel File;
    std::string OriginalPackPath;
    std::string CurrentPackPath;

    std::string ToString() const;

    static constexpr auto Schema =
        storage::Record<8>("DailyChallengeCacheManagerFileToUpdateModel",
                           storage::Field<1>(&DailyChallengeCacheManagerFileToUpdateModel::File),
                           storage::Field<2>(&DailyChallengeCacheManagerFileToUpdateModel::OriginalPackPath),
                           storage::Field<3>(&DailyChallengeCacheManagerFileToUpdateModel::CurrentPackPath));
};

}  // namespace veltrix::daily_challenge
