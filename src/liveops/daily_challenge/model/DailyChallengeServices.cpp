/*
 * Builds the daily reminders, plays the module's sounds and moves progress to and from a cloud
 * save. Incoming progress arrives either as bytes, which are decoded, or in the legacy form, which
 * is migrated; both then go through SetModuleData, which merges them with the stored record before
 * the data controller gets the result. The merge helpers work from the whole record down to months
 * and single days, and build new values instead of changing their inputs.
 */
#include "liveops/daily_challenge/model/DailyChallengeServices.h"

#include "liveops/daily_challenge/migration/DailyChallengeMigrator.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"
#include "liveops/daily_challenge/model/DailyChallengeSerializer.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "localization/controller/ILocalizationController.h"
#include "net/kvr/HashValue.h"
#include "sound/PlaybackController.h"

namespace veltrix::daily_challenge {

void DailyChallengeNotificationController::OnNotificationRequest() {
    _notificationAdapter.AddNotifications(BuildNotifications());
}

std::vector<NotificationData> DailyChallengeNotificationController::BuildNotifications() const {
    std::vector<NotificationData> notifications;
    const DateTime now = DailyChallengeTimeManager::Now();
    for (int i = 0; i < constants::kNotificationsCount; ++i) {
        // The first reminder is a day ahead, so it stays in the future even when its hour is moved
        // back: at 23:30 today, 18:58 tomorrow is still to come.
        const DateTime time = GetNotificationTime(now.AddDays(i + 1));
        // The id hashes the text key and the index, not the translated title, so a change of
        // language keeps it. The icon follows the month in which the reminder shows: built on 28
        // January, the fourth one falls on 1 February and its icon name ends in 2.
        notifications.push_back(
            {.Id = net::HashValue::Hash(std::string(constants::kNotificationTitle) + std::to_string(i)),
             .Title = _localization.GetValueByKey(constants::kNotificationTitle),
             .Body = _localization.GetValueByKey(constants::kNotificationBody),
             .LargeIcon = std::string(constants::kNotificationLargeIconName) + std::to_string(time.Month()),
             .TimeToShow = time});
    }
    return notifications;
}

// The minimum hour is inside the allowed window and the maximum hour is outside it. A time in the
// window is returned untouched; any other keeps its date, even if that moves it to an earlier
// hour.
DateTime DailyChallengeNotificationController::GetNotificationTime(DateTime time) {
    if (time.Hour() >= constants::kNotificationsMinHour && time.Hour() < constants::kNotificationsMaxHour) return time;
    // The remainder of a whole minute keeps the seconds and their fraction: 03:20:45, if outside
    // the window, becomes 18:58:45.
    const TimeSpan seconds{time.TimeOfDay().ticks % TimeSpan::kTicksPerMinute};
    return time.Date() + TimeSpan::FromHours(constants::kNotificationsPreferredHours) +
           TimeSpan::FromMinutes(constants::kNotificationsPreferredMinutes) + seconds;
}

void DailyChallengeSoundController::Initialize() {
    // Without settings nothing is registered, and the play methods can still be called.
    if (_settings) sound::PlaybackController::AddSettings(_settings);
}

void DailyChallengeSoundController::PlayClick() const {
    sound::PlaybackController::PlaySound(_clickId, 0, 1);
}

void DailyChallengeSoundController::PlaySound(DailyChallengeSoundType type) const {
    sound::PlaybackController::PlaySound(type, 0, 1);
}

std::optional<Bytes> DailyChallengeSyncController::GetSyncData() {
    Bytes bytes;
    std::string error;
    // A failed encode is reported and gives no value, so a caller can tell it from a record that
    // was encoded.
    if (DailyChallengeSerializer::TrySerialize(_dataController.Data(), bytes, error)) return bytes;
    Analytics::SendGameHandledException("GetSyncData", GameHandledException::serialize_error, "GetSyncData", error);
    return std::nullopt;
}

bool DailyChallengeSyncController::SetSyncData(ByteView bytes) {
    // An empty save is refused quietly, without the report that undecodable bytes cause.
    if (bytes.empty()) return false;
    DailyChallengeModuleDataModel record;
    std::string error;
    if (!DailyChallengeSerializer::TryDeserialize(bytes, record, error)) {
        Analytics::SendGameHandledException("SetSyncData", GameHandledException::parse_error, "SetSyncData", error);
        return false;
    }
    // Decoding reports failure by its result, but merging and storing may throw. Catching here
    // turns that into the same false result and report.
    try {
        SetModuleData(record);
        return true;
    } catch (const std::exception& exception) {
        Analytics::SendGameHandledException("SetSyncData", GameHandledException::parse_error, "SetSyncData",
                                            exception.what());
        return false;
    }
}

void DailyChallengeSyncController::SetModuleData(const DailyChallengeModuleDataModel& record) {
    // MergeData gives nothing only for a null argument, so here it always holds a record. The
    // merge has to come before the store, because it reads the progress that the store replaces.
    const std::optional<DailyChallengeModuleDataModel> merged = MergeData(&record);
    _dataController.SetModuleData(merged ? &*merged : nullptr);
}

void DailyChallengeSyncController::SetLegacyModuleData(const DailyChallengeCommonData& data) {
    // When the migration yields no record, the stored progress is left alone.
    if (const std::optional<DailyChallengeModuleDataModel> record =
            DailyChallengeMigrator::MigrateModuleData(&data, _settings)) {
        SetModuleData(*record);
    }
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeSyncController::MergeData(
    const DailyChallengeModuleDataModel* external) {
    if (!external) return std::nullopt;
    const DailyChallengeModuleDataModel& stored = _dataController.Data();
    // Both dates come from the side with the earlier first month, so they stay a matching pair; on
    // a tie the stored side wins. Stored March against external January takes both dates from the
    // external record.
    const bool isExternalEarlier = external->FirstMonthDate < stored.FirstMonthDate;
    const DailyChallengeModuleDataModel& dates = isExternalEarlier ? *external : stored;
    return DailyChallengeModuleDataModel{.InstallDate = dates.InstallDate,
                                         .FirstMonthDate = dates.FirstMonthDate,
                                         .IsTutorialShown = stored.IsTutorialShown || external->IsTutorialShown,
                                         .Months = CreateMonthsDictionary(stored.Months, external->Months)};
}

MonthsTable DailyChallengeSyncController::CreateMonthsDictionary(const MonthsTable& local,
                                                                 const MonthsTable& external) {
    MonthsTable merged = local;
    for (const auto& [key, month] : external) {
        // Only a month known to both sides is merged day by day. One that a single side has is
        // taken over as it is.
        if (merged.contains(key)) {
            merged[key] = MergeMonthData(key, merged.at(key), month);
        } else {
            merged.emplace(key, month);
        }
    }
    return merged;
}

DailyChallengeMonthDataModel DailyChallengeSyncController::MergeMonthData(
    uint32_t key, const DailyChallengeMonthDataModel& local, const DailyChallengeMonthDataModel& external) {
    const DateTime month = DateTimeExtensions::FromUnixTimestamp(key);
    // The calendar sets the length, leap years included: February 2024 gets 29 entries, and
    // surplus days on either side are dropped.
    const size_t days = DateTime::DaysInMonth(month.Year(), month.Month());
    DailyChallengeMonthDataModel merged{.Key = DateTimeExtensions::GetMonthUnixDate(month),
                                        .IsAwardReceived = local.IsAwardReceived || external.IsAwardReceived,
                                        .Days = std::vector<float>(days, 0)};
    // A stored month holds its month's days; a shorter one from elsewhere counts its missing days as not started.
    const auto day = [](const DailyChallengeMonthDataModel& from, size_t index) {
        return index < from.Days.size() ? from.Days[index] : 0.0f;
    };
    for (size_t i = 0; i < days; ++i) merged.Days[i] = std::max(day(local, i), day(external, i));
    // Completion is worked out again from the merged days, since two unfinished halves can make a
    // full month: days 1 and 0.4 with days 0.5 and 1 give 1 and 1.
    merged.IsCompletedMonth = std::ranges::all_of(merged.Days, [](float value) { return value >= 1; });
    return merged;
}

}  // namespace veltrix::daily_challenge
