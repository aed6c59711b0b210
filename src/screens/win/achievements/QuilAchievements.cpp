/*
 * Joins the kinds, their stored progress and the reporter. At construction each kind gets its
 * saved value back, is registered and is listened to; only then may the first sync start. From
 * then on a change goes from the kind's event to the record, and on to the reporter if reporting
 * is on.
 */
#include "screens/win/achievements/QuilAchievements.h"

#include <ranges>

#include "engine/base/Math.h"
#include "engine/base/Problems.h"
#include "platform/config/IConfigController.h"
#include "storage/LocalStorage.h"

namespace veltrix::screens {

QuilAchievements::QuilAchievements(std::vector<std::shared_ptr<IKAchievement>> achievements,
                                   storage::LocalStorage& storage, const platform::IConfigController& config)
    : _isAchievementsActive(config.GetConfigValue("achievements_enable", 1) == 1),
      _achievements(std::move(achievements)),
      _dataWrapper(storage.CreateDataWrapper<AchievementsDataWrapper>(AchievementsDirectory(), "achievements_data")),
      _reporter(*_dataWrapper, {this, &QuilAchievements::RaiseValueWithoutReport}) {
    for (const auto& kind : _achievements) AddAchievement(*kind);
    if (_isAchievementsActive) _reporter.StartSync();
}

IKAchievement& QuilAchievements::Get(const std::type_info& type) {
    for (const auto& entry : std::views::reverse(_achievements)) {
        IKAchievement& kind = *entry;
        if (typeid(kind) == type) return kind;
    }
    return _dummy;
}

// The order decides who hears of the value. A higher saved value is set before subscribing, so
// restoring it causes neither a write nor a report. A higher starting value is set again after
// subscribing: with 5 saved and 7 at the start, the second call changes nothing in the kind, but
// its event gets 7 stored and reported.
void QuilAchievements::AddAchievement(IKAchievement& kind) {
    const float initial = kind.CurrentValue();
    const float saved = SavedValue(kind);
    std::erase_if(kind.AchievementIds(), [this](const std::string& id) {
        return std::ranges::count(_dataWrapper->Data().completedAchievementIdHashes, AchievementIdHash(id)) > 0;
    });
    if (initial < saved) kind.SetValue(saved);

    _reporter.RegisterAchievement(kind);
    kind.ValueUpdated.Subscribe(this, [this, &kind](float) { OnAchievementValueUpdated(kind); });
    if (initial > saved) kind.SetValue(initial);
}

float QuilAchievements::SavedValue(const IKAchievement& kind) const {
    const auto& progress = _dataWrapper->Data().savedProgressByTypeId;
    return progress.contains(kind.TypeId()) ? progress.at(kind.TypeId()) : 0;
}

void QuilAchievements::OnAchievementValueUpdated(IKAchievement& kind) {
    const float value = kind.CurrentValue();
    // Zero and below leave no entry in the record.
    if (value <= 0) return;
    const float saved = std::exchange(_dataWrapper->Data().savedProgressByTypeId[kind.TypeId()], value);
    if (!Approximately(saved, value)) _dataWrapper->Write();
    if (_isAchievementsActive && &kind != _achievementRaisingToServer) _reporter.ReportAchievement(kind);
}

// While the pointer is set, the kind's own event still stores the new value, but skips the report
// that would send the service its own number back.
void QuilAchievements::RaiseValueWithoutReport(IKAchievement& kind, float value) {
    _achievementRaisingToServer = &kind;
    Guarded([&] { kind.SetValue(value); });
    _achievementRaisingToServer = nullptr;
}

}  // namespace veltrix::screens
