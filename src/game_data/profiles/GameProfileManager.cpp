/*
 * Keeps level counts, play time, the sequence name and tutorial state in a stored record, and
 * tells listeners when counts or the zoom tutorial change. Changes go into the record returned by
 * `Data()`, then `SaveData` starts a background write, and only then is an event raised. Totals
 * over all modes live beside the record and are summed from it at initialisation. Play time is
 * measured from `_lastStartTime`, which follows the application's foreground and background
 * states, and is booked into the record when a stretch ends.
 */
#include "game_data/profiles/GameProfileManager.h"

#include <algorithm>

#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "engine/scene/Application.h"
#include "platform/app/IQuilAppController.h"
#include "storage/LazyDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::game_data {

class GameProfileDataWrapper final : public storage::LazyDataWrapper<GameProfileData> {};

namespace {

// Checks before reading, so that asking about a mode without a count adds no entry to the record.
uint32_t CountOf(const GameProfileData::CountByMode& counts, GameMode mode) {
    return counts.contains(mode) ? counts.at(mode) : 0;
}

uint32_t TotalOf(const GameProfileData::CountByMode& counts) {
    uint32_t total = 0;
    for (const auto& [mode, count] : counts) total += count;
    return total;
}

}  // namespace

GameProfileManager::GameProfileManager(storage::LocalStorage& localStorage)
    : _wrapper(localStorage.CreateDataWrapper<GameProfileDataWrapper>(core::ApplicationUtils::SaveDirectory(),
                                                                      "GameProfileData")) {
    DependsOn<platform::IQuilAppController>();
}

GameProfileManager::~GameProfileManager() = default;

void GameProfileManager::OnInitialize() {
    _quilAppController = core::ProjectContext::GetInstance<platform::IQuilAppController>();
    _totalLevelsAttempts = TotalOf(Data().levelsAttempts);
    _totalLevelsCompleted = TotalOf(Data().levelsCompleted);
    _quilAppController->RemoveUserData.Subscribe(this, &GameProfileManager::ClearAllUserData);
    _quilAppController->AppStateChanged.Subscribe(this, &GameProfileManager::OnAppStateChanged);
    // Initialising counts as the start of a foreground stretch; without this no minutes would
    // count until the next change to the foreground.
    _lastStartTime = DateTime::UtcNow();
    Application::Quitting().Subscribe(this, &GameProfileManager::UpdatePlayTime);
    SetInitialized();
}

void GameProfileManager::Dispose() {
    // The controller is set only in `OnInitialize`, so disposing before that must skip it.
    if (_quilAppController) {
        _quilAppController->RemoveUserData.UnsubscribeAll(this);
        _quilAppController->AppStateChanged.UnsubscribeAll(this);
    }
    Application::Quitting().UnsubscribeAll(this);
    UpdatePlayTime();
}

GameProfileData& GameProfileManager::Data() const {
    return _wrapper->Data();
}

void GameProfileManager::SaveData() {
    _wrapper->WriteAsync();
}

void GameProfileManager::ClearAllUserData(Action onDone) {
    // The engine keeps no cache of downloaded assets to empty here: downloads live in the asset service's own cache,
    // which holds nothing of the player's.
    _wrapper->Delete();
    // The totals would otherwise go on counting the levels of the deleted profile.
    _totalLevelsAttempts = 0;
    _totalLevelsCompleted = 0;
    // Runs before this method returns, when the record is deleted and the totals are already 0.
    onDone();
}

uint32_t GameProfileManager::GetLevelsCompleted(GameMode mode) const {
    return CountOf(Data().levelsCompleted, mode);
}

uint32_t GameProfileManager::GetLevelsAttempts(GameMode mode) const {
    return CountOf(Data().levelsAttempts, mode);
}

// Adds to one mode and moves the total by the same amount: with 3 wins in this mode and 10 in all,
// adding 2 stores 5 and announces 12. Adding 0 neither saves nor raises the event.
void GameProfileManager::AddLevelsCompleted(GameMode mode, uint32_t value) {
    if (value == 0) return;
    Data().levelsCompleted[mode] = GetLevelsCompleted(mode) + value;
    _totalLevelsCompleted += value;
    SaveData();
    LevelsCompletedCountChanged.Raise(_totalLevelsCompleted);
}

void GameProfileManager::AddLevelsAttempts(GameMode mode, uint32_t value) {
    // Even 0 is saved and announced.
    Data().levelsAttempts[mode] = GetLevelsAttempts(mode) + value;
    _totalLevelsAttempts += value;
    SaveData();
    LevelsAttemptsCountChanged.Raise(_totalLevelsAttempts);
}

void GameProfileManager::SetLevelsCompleted(GameMode mode, uint32_t value) {
    if (value != GetLevelsCompleted(mode)) {
        StoreCount(Data().levelsCompleted, mode, value, _totalLevelsCompleted, LevelsCompletedCountChanged);
    }
}

void GameProfileManager::SetLevelsAttempts(GameMode mode, uint32_t value) {
    if (value != GetLevelsAttempts(mode)) {
        StoreCount(Data().levelsAttempts, mode, value, _totalLevelsAttempts, LevelsAttemptsCountChanged);
    }
}

// Replaces a count and sums the whole map again, which also covers a lowered count: modes at 3 and
// 7 give 10, and setting the first to 1 gives 8. `total` must be the one that belongs to `counts`.
// It is updated before the event, so a listener that asks for the total gets the announced value.
void GameProfileManager::StoreCount(GameProfileData::CountByMode& counts, GameMode mode, uint32_t value,
                                    uint32_t& total, const Event<uint32_t>& changed) {
    counts[mode] = value;
    total = TotalOf(counts);
    SaveData();
    changed.Raise(total);
}

void GameProfileManager::ChangeCurrentSequenceName(std::string name) {
    Data().currentSequence = std::move(name);
    SaveData();
}

void GameProfileManager::SetIsZoomTutorialCompleted(bool isCompleted) {
    // `std::exchange` stores the new value and returns the old one, so an unchanged flag ends here
    // without a save or an event.
    if (std::exchange(Data().isZoomTutorialCompleted, isCompleted) == isCompleted) return;
    SaveData();
    TutorialCompletionStateChanged.Raise(isCompleted);
}

void GameProfileManager::SetHintsCount(int32_t count) {
    if (std::exchange(Data().hintsCount, count) != count) SaveData();
}

void GameProfileManager::SaveBoostersTutorialData(const game_data::BoostersTutorialData& data) {
    Data().boostersTutorialData = data;
    SaveData();
}

void GameProfileManager::SaveMechanicTutorialData(const game_data::MechanicTutorialData& data) {
    Data().mechanicTutorialData = data;
    SaveData();
}

// Adds the running stretch without booking it, so asking changes and saves nothing.
uint32_t GameProfileManager::TotalPlayMinutes() const {
    return Data().totalPlayedMinutes + UnbookedMinutes();
}

// Whole minutes since the current stretch began, rounded down: 150 seconds give 2. Without a start
// time, as in the background, the result is 0.
uint32_t GameProfileManager::UnbookedMinutes() const {
    if (!_lastStartTime) return 0;
    // A clock that was set back counts as no time at all.
    return static_cast<uint32_t>(
        std::max<int64_t>(0, (DateTime::UtcNow() - *_lastStartTime).ticks / TimeSpan::kTicksPerMinute));
}

void GameProfileManager::OnAppStateChanged(platform::QuilAppState state) {
    if (state == platform::QuilAppState::foreground) {
        _lastStartTime = DateTime::UtcNow();
        return;
    }
    // Must come before the reset below, since without a start time there would be nothing to book.
    // A second state other than foreground then finds no start time and adds nothing.
    UpdatePlayTime();
    // No count runs in the background: restarting it here, as on every update, would book the hours spent in the
    // background as played when the app quits or is disposed before it comes back.
    _lastStartTime.reset();
}

void GameProfileManager::UpdatePlayTime() {
    if (const uint32_t minutes = UnbookedMinutes(); minutes > 0) {
        Data().totalPlayedMinutes += minutes;
        SaveData();
    }
    // Moves the start on, so that minutes just booked are not counted again by the next update or
    // by `TotalPlayMinutes`. An empty start stays empty, which keeps the count stopped in the
    // background.
    if (_lastStartTime) _lastStartTime = DateTime::UtcNow();
}

}  // namespace veltrix::game_data
