/*
 * Answers the events framework's questions from the game's profile, segmentation, inventory and
 * mode controller. Rewards take a path in two parts: a claim puts the amounts on hold, adds them
 * to the inventory and saves, and the hold it returns is revealed later, either with a collect
 * screen or without one. The level count is cached, and listeners hear of it only when a recount
 * gives a different number.
 */
#include "app/features/EventsAdapters.h"

#include "core/container/ProjectContext.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/segmentation/SegmentationDataManager.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/modes/GameModeController.h"
#include "localization/Localize.h"
#include "screens/store/StoreFrontItemSettings.h"
#include "screens/store/currency/CurrencyAddScreenHelper.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::app {

using events::EventsReward;
using events::EventsRewardType;

LevelsAccountant::LevelsAccountant(game_data::GameProfileManager& profile, std::set<game_data::GameMode> accountedModes)
    : _profile(profile), _accountedModes(std::move(accountedModes)) {
    // Counting here gives the first later recount a real baseline; starting from 0, it would
    // report levels won long ago as a change.
    RecalculateCompletedLevels();
}

// Sums afresh from the profile instead of adding to the old count, so repeated calls are harmless.
// Modes with 12 and 5 completed levels give 17; an empty set of modes gives 0.
uint32_t LevelsAccountant::RecalculateCompletedLevels() {
    uint32_t count = 0;
    for (const game_data::GameMode mode : _accountedModes) count += _profile.GetLevelsCompleted(mode);
    return _completedLevelsCount = count;
}

VeltrixSegmentationResolver::VeltrixSegmentationResolver()
    : _segmentation(core::ProjectContext::TryGetInstance<game_data::SegmentationDataManager>()) {}

int32_t VeltrixSegmentationResolver::ReadSegment() const {
    if (!_segmentation) return 0;
    // Read before the trim, so the returned segment comes from the day data as it stood when
    // asked.
    const int32_t segment = _segmentation->CurrentSegment();
    _segmentation->TrimDaysData(10);
    return segment;
}

void EventsAdapterLevels::RecalculateCompletedLevelsCount() {
    // Must be taken before the recount, which overwrites the cached value. Going from 17 to 18
    // raises 18; staying at 17 raises nothing.
    const uint32_t before = _accountant.CompletedLevelsCount();
    const uint32_t count = _accountant.RecalculateCompletedLevels();
    if (count != before) CompletedLevelsCountChanged.Raise(count);
}

events::ClaimedRewards EventsAdapterRewards::ClaimRewards(const std::vector<EventsReward>& rewards) {
    using game_data::StoreFrontCurrencies;
    // The claim is one hold, which its reward popup ends; held before the adds, whose notices then show it held.
    game_data::UserInventoryManager::Grant grant;
    // Sums per currency, since one hold covers the whole claim: hint rewards of 2 and 3 make a
    // single entry of 5. The loop below still adds and reports them separately, as 2 and then 3.
    for (const EventsReward& reward : rewards) {
        const auto amount = static_cast<int32_t>(reward.amount);
        if (reward.rewardType == EventsRewardType::Hints) grant[StoreFrontCurrencies::BoosterHint] += amount;
        if (reward.rewardType == EventsRewardType::Coins) grant[StoreFrontCurrencies::Coins] += amount;
    }
    const events::RewardsHold hold = _inventory.HoldBack(grant);
    for (const EventsReward& reward : rewards) {
        // A zero reward reaches neither the inventory nor the analytics.
        if (reward.amount == 0) continue;
        const auto amount = static_cast<int32_t>(reward.amount);
        switch (reward.rewardType) {
            case EventsRewardType::Hints:
                _inventory.AddItem(StoreFrontCurrencies::BoosterHint, amount);
                _analytics.SendHintAdd("hint", amount, kSource);
                break;
            case EventsRewardType::Coins:
                // Shown and reported as claimed, so they are credited like any other coins the player gets.
                _inventory.AddItem(StoreFrontCurrencies::Coins, amount);
                _analytics.SendGotGameCurrency(kSource, amount);
                break;
            case EventsRewardType::Custom:
                // No event of this game carries one.
                break;
        }
    }
    // Saves once, after every add, so the write covers the whole claim. The hold is returned
    // whatever the save's result, because the caller needs it to release the counters.
    return {.isKept = _inventory.SaveNow(), .hold = hold};
}

// Reveals the hold and drops the returned amounts, so no collect screen opens, unlike in
// OnRewardsTold.
void EventsAdapterRewards::EndHold(events::RewardsHold hold) {
    _inventory.RevealHeldBack(hold);
}

EventsAdapterTutorial::EventsAdapterTutorial(game_data::GameProfileManager& profile) : _profile(profile) {
    // The handler passes on only a change to completed; a change to false is dropped.
    profile.TutorialCompletionStateChanged.Subscribe(this, &EventsAdapterTutorial::OnTutorialStateChanged);
}

bool EventsAdapterTutorial::IsTutorialCompleted() const {
    return _profile.IsZoomTutorialCompleted();
}

ui::IWindowsManager* EventsAdapterUi::GetWindowsManager() {
    return core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
}

void EventsAdapterUi::OpenStartScreen() {
    _gameModes.OpenMainScreen();
}

void EventsAdapterUi::ReturnToWinScreen() {
    _gameModes.ReturnToWinScreen();
}

void EventsAdapterUi::OnRewardsTold(events::RewardsHold hold) {
    auto* inventory = core::ProjectContext::TryGetInstance<game_data::UserInventoryManager>();
    if (!inventory) return;
    const auto held = inventory->RevealHeldBack(hold);
    // With nothing revealed there is nothing to show, so no empty screen opens.
    if (held.empty()) return;
    screens::StoreFrontItemSettings granted;
    for (const auto& [currency, amount] : held)
        granted.currencies.emplace(currency,
                                   {amount, {{screens::TextLabelType::Value, localization::FormatNumber(amount)}}});
    // Without the screen the counters have already moved on the inventory's notices.
    if (auto* collect = core::ProjectContext::TryGetInstance<screens::CurrencyAddScreenHelper>())
        collect->TryOpenCurrencyAddScreen(granted, 1);
}

}  // namespace veltrix::app
