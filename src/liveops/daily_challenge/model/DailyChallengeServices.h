#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Bytes.h"
#include "liveops/daily_challenge/model/DailyChallengeAdapters.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"
#include "sound/SoundEngineSettings.h"

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::daily_challenge {

class DailyChallengeDataController;
struct DailyChallengeCommonData;
struct DailyChallengeSettings;

/// Seven daily reminders, with ids that stay the same from one request to the next.
class DailyChallengeNotificationController final : public Object {
public:
    DailyChallengeNotificationController(IDailyChallengeNotificationAdapter& adapter,
                                         const localization::ILocalizationController& localization)
        : _notificationAdapter(adapter), _localization(localization) {}

    void OnNotificationRequest();
    std::vector<NotificationData> BuildNotifications() const;
    /// Moved out of the night to 18:58 of its day; seconds stay.
    static DateTime GetNotificationTime(DateTime time);

private:
    IDailyChallengeNotificationAdapter& _notificationAdapter;
    const localization::ILocalizationController& _localization;
};

enum class DailyChallengeSoundType : int32_t { StarFlyAnimation, CalendarMonthAnimation, CupScreenAnimation };

class DailyChallengeSoundController {
public:
    DailyChallengeSoundController(sound::SoundEngineSettingsPtr settings, std::string clickId)
        : _settings(std::move(settings)), _clickId(std::move(clickId)) {}

    void Initialize();
    void PlayClick() const;
    void PlaySound(DailyChallengeSoundType type) const;

private:
    sound::SoundEngineSettingsPtr _settings;
    std::string _clickId;
};

/// The module record for a cloud save, and the merge of one that comes back. A merge never loses progress, cups or
/// the tutorial flag of either side.
class DailyChallengeSyncController {
public:
    DailyChallengeSyncController(DailyChallengeDataController& dataController, const DailyChallengeSettings& settings)
        : _dataController(dataController), _settings(settings) {}

    std::optional<Bytes> GetSyncData();
    bool SetSyncData(ByteView bytes);
    void SetModuleData(const DailyChallengeModuleDataModel& record);
    /// Progress that comes back in the oldest generation's form.
    void SetLegacyModuleData(const DailyChallengeCommonData& data);

    std::optional<DailyChallengeModuleDataModel> MergeData(const DailyChallengeModuleDataModel* external);
    static MonthsTable CreateMonthsDictionary(const MonthsTable& local, const MonthsTable& external);
    static DailyChallengeMonthDataModel MergeMonthData(uint32_t key, const DailyChallengeMonthDataModel& local,
                                                       const DailyChallengeMonthDataModel& external);

private:
    DailyChallengeDataController& _dataController;
    const DailyChallengeSettings& _settings;
};

}  // namespace veltrix::daily_challenge
