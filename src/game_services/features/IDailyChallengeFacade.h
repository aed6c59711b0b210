#pragma once

#include "game_services/features/IAwardsFeature.h"
#include "game_services/features/IDailyChallengeLevels.h"
#include "game_services/features/IPopUpProvider.h"
#include "liveops/awards/IAwardsAdapterChallenges.h"

namespace veltrix::daily_challenge {
class DailyChallengeController;
}

namespace veltrix::ui {
class UiSceneSettingsBase;
}

namespace veltrix::game_services {

/// The game's side of the daily challenge. Every getter gives null while the feature is off. Its feature config is
/// the composition root's own type: what others need of it, the Game scene's windows, is offered here instead.
class IDailyChallengeFacade : public IAwardsFeature, public awards::IAwardsAdapterChallenges {
public:
    virtual daily_challenge::DailyChallengeController* DailyChallengeController() const = 0;
    virtual IDailyChallengeLevelReporter* DailyChallengeAppStateSender() const = 0;
    virtual IDailyChallengeLevelsProvider* LevelsProvider() const = 0;
    /// The windows that the Game scene needs for a daily level.
    virtual std::shared_ptr<ui::UiSceneSettingsBase> SceneSettingsGame() const = 0;

    /// The calendar's controller type, for those who look for it in a stack.
    virtual TypeKey CalendarWindowType() const = 0;
    using IAwardsAdapterChallenges::OpenCalendar;
    virtual void OpenCalendar(daily_challenge::ShowCalendarPlacement placement) = 0;
    virtual void OpenCalendar(daily_challenge::ShowCalendarPlacement placement, DateTime month) = 0;

    /// Disposes of the one made before.
    virtual std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider() = 0;
};

/// Bound while the daily challenge is off.
class DummyDailyChallengeFacade : public Object, public IDailyChallengeFacade {
public:
    bool IsEnabled() const override { return false; }
    awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::None; }
    daily_challenge::DailyChallengeController* DailyChallengeController() const override { return nullptr; }
    IDailyChallengeLevelReporter* DailyChallengeAppStateSender() const override { return nullptr; }
    IDailyChallengeLevelsProvider* LevelsProvider() const override { return nullptr; }
    std::shared_ptr<ui::UiSceneSettingsBase> SceneSettingsGame() const override { return nullptr; }
    TypeKey CalendarWindowType() const override { return {}; }
    bool OpenCalendar(int, int) override { return false; }
    void OpenCalendar(daily_challenge::ShowCalendarPlacement) override {}
    void OpenCalendar(daily_challenge::ShowCalendarPlacement, DateTime) override {}
    std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider() override { return nullptr; }
};

}  // namespace veltrix::game_services
