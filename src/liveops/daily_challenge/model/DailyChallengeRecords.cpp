/*
 * Gives the stored records their behaviour: a date form kept beside its stored seconds, a month
 * order, lookup tables over a catalogue and a soundness check. The two catalogue lookups read only
 * the tables, never the lists, so `PrepareDictionary` has to run after the lists are filled or
 * replaced.
 */
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"

#include <algorithm>

#include <fmt/format.h>

#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "storage/RecordRules.h"

namespace veltrix::daily_challenge {

DateTime DailyChallengeModuleDataModel::FirstMonthDateTime() {
    // `MinValue` stands for "not computed yet". Once a date is kept, a later change of
    // `FirstMonthDate` stays unseen here until `UpdateFirstMonthDateTime` runs.
    if (firstMonthDateTimeCache == DateTime::MinValue()) UpdateFirstMonthDateTime();
    return firstMonthDateTimeCache;
}

void DailyChallengeModuleDataModel::UpdateFirstMonthDateTime() {
    firstMonthDateTimeCache = DateTimeExtensions::FromUnixTimestamp(FirstMonthDate);
}

int DailyChallengeBackendContentModel::CompareTo(const DailyChallengeBackendContentModel* other) const {
    if (!other) return 0;
    const DateTime mine = DateTimeExtensions::FromUnixTimestamp(Date);
    const DateTime theirs = DateTimeExtensions::FromUnixTimestamp(other->Date);
    // March 2024 against November 2023 is settled by the year and gives -1, so March 2024 sorts
    // first; the month counts only within one year.
    if (mine.Year() != theirs.Year()) return mine.Year() > theirs.Year() ? -1 : 1;
    if (mine.Month() != theirs.Month()) return mine.Month() > theirs.Month() ? -1 : 1;
    return 0;
}

void DailyChallengeBackendResponseModel::PrepareDictionary() {
    FilesDictionary.clear();
    ContentDictionary.clear();
    // Both tables stay empty unless both lists came; an empty list is what an absent one reads back as.
    if (Content.empty() || Files.empty()) return;
    // The tables hold copies, so reordering the lists later leaves them intact, but a pointer from
    // either lookup dies when the tables are rebuilt.
    for (const DailyChallengeBackendFileModel& file : Files) FilesDictionary.emplace(file.FileId, file);
    for (const DailyChallengeBackendContentModel& content : Content) ContentDictionary.emplace(content.Date, content);
}

const DailyChallengeBackendFileModel* DailyChallengeBackendResponseModel::FindFile(uint32_t fileId) const {
    const auto found = FilesDictionary.find(fileId);
    return found == FilesDictionary.end() ? nullptr : &found->second;
}

const DailyChallengeBackendContentModel* DailyChallengeBackendResponseModel::FindContent(uint32_t monthKey) const {
    const auto found = ContentDictionary.find(monthKey);
    return found == ContentDictionary.end() ? nullptr : &found->second;
}

std::string DailyChallengeCacheManagerFileToUpdateModel::ToString() const {
    return fmt::format("Content: {}, OriginalPackPath: {}, CurrentPackPath: {}", File.FileId, OriginalPackPath,
                       CurrentPackPath);
}

bool DailyChallengeModuleDataModel::IsSound() const {
    // No month has more days than this.
    constexpr size_t kMaxDays = 31;
    // A record without months passes, as does a month without days.
    return std::ranges::all_of(Months, [](const auto& entry) {
        const DailyChallengeMonthDataModel& month = entry.second;
        return entry.first == month.Key && month.Days.size() <= kMaxDays &&
               std::ranges::all_of(month.Days, storage::IsStoredFraction);
    });
}

}  // namespace veltrix::daily_challenge
