#pragma once

#include "screens/win/achievements/GooglePlayAchievements.h"

namespace veltrix::platform {
class IConfigController;
}

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::screens {

/// Restores the kinds' progress, stores each change and has it reported to the game service.
class QuilAchievements final : public Object {
public:
    QuilAchievements(std::vector<std::shared_ptr<IKAchievement>> achievements, storage::LocalStorage& storage,
                     const platform::IConfigController& config);

    /// Off, progress is stored but not reported.
    bool IsAchievementsActive() const { return _isAchievementsActive; }
    void ShowAchievementsUI() { _reporter.ShowAchievementsUI(); }

    /// The last kind of exactly that class, or one that does nothing.
    template <class T>
    IKAchievement& Get() {
        return Get(typeid(T));
    }

private:
    IKAchievement& Get(const std::type_info& type);
    void AddAchievement(IKAchievement& kind);
    float SavedValue(const IKAchievement& kind) const;
    void OnAchievementValueUpdated(IKAchievement& kind);
    void RaiseValueWithoutReport(IKAchievement& kind, float value);

    bool _isAchievementsActive;
    std::vector<std::shared_ptr<IKAchievement>> _achievements;
    DummyKAchievement _dummy;
    std::unique_ptr<AchievementsDataWrapper> _dataWrapper;
    GooglePlayAchievements _reporter;
    const IKAchievement* _achievementRaisingToServer = nullptr;
};

}  // namespace veltrix::screens
