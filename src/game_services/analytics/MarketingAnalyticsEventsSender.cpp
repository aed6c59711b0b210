/*
 * Turns the total of completed levels into milestone events. The profile manager raises a change,
 * and the handler compares the new total with a list of exact totals and a list of repeating
 * steps; one change may send several events.
 */
#include "game_services/analytics/MarketingAnalyticsEventsSender.h"

#include <fmt/format.h>

#include "game_data/profiles/GameProfileManager.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::game_services {

using platform::TolvaneAnalytics;

namespace {

constexpr uint32_t kSolvedMilestones[] = {1,   2,   3,   5,   10,  20,  30,  50,  75,  100, 150, 200, 250, 300,
                                          350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
constexpr uint32_t kEveryGameMilestones[] = {5, 10, 30, 50, 75, 100};

}  // namespace

MarketingAnalyticsEventsSender::MarketingAnalyticsEventsSender(game_data::GameProfileManager& gameProfileManager)
    : _gameProfileManager(gameProfileManager) {
    gameProfileManager.LevelsCompletedCountChanged.Subscribe(
        this, &MarketingAnalyticsEventsSender::OnLevelsCompletedCountChanged);
}

void MarketingAnalyticsEventsSender::Unload() {
    if (_gameProfileManager) _gameProfileManager->LevelsCompletedCountChanged.UnsubscribeAll(this);
    _isUnloaded = true;
}

void MarketingAnalyticsEventsSender::OnLevelsCompletedCountChanged(uint32_t total) {
    // Zero is divisible by every step, so without this check it would send all the repeating
    // events.
    if (total == 0) return;
    if (std::ranges::count(kSolvedMilestones, total) > 0)
        TolvaneAnalytics::Create(fmt::format("solved{}", total)).Send();
    // The steps are independent: a total of 150 sends "solved150" and then the events for 5, 10,
    // 30, 50 and 75, but not for 100.
    for (const uint32_t step : kEveryGameMilestones) {
        if (total % step == 0) TolvaneAnalytics::Create(fmt::format("every{}game", step)).Send();
    }
}

}  // namespace veltrix::game_services
