/*
 * Supplies the fakes and the fixture for tests that play levels through the real game mode
 * controller. FakeFeatures stands in for the feature interfaces and turns the calls it hears into
 * short text notes, kept in call order. A test plays with the fixture, then compares what Take()
 * returns with an expected list, so both wording and order count. Public flags decide what the
 * fake answers, and onReward holds a rewarded request open until the test itself settles it. The
 * fake windows keep the data they were opened with, for a test to read through Top().
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/modes/IDailyChallengeScreens.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/IRewardedFacade.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/windows/ISecondChancePopups.h"
#include "support/game_services/GameServicesFixture.h"

namespace veltrix::test {

/// Stands for every feature above the game modes, and writes down what it is told.
struct FakeFeatures : Object,
                      game_services::IRateUs,
                      game_services::IRewardedFacade,
                      game_services::IEventsLevelReporter,
                      game_services::IEventsGameApi,
                      game_services::IDailyChallengeLevelReporter,
                      game_services::IDailyChallengeLevelsProvider,
                      app::IDailyChallengeScreens {
    using Request = const events::EventPlayRequest&;
    using LevelId = const std::optional<std::string>&;
    using Mode = game_data::GameMode;
    using Difficulty = levels::LevelDifficulty;

    // The text is formatted at the call, so a note keeps the values of that moment even if the
    // caller's objects change later.
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        notes.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    // Leaves the list empty behind it, so the next check sees only what was told after this one.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    void RegisterEvent(game_services::RateEventType type) override { Note("rate {}", EnumName(type)); }
    // One flag answers both the question and the dialog, and neither leaves a note; a test sees
    // the dialog only by what it holds back.
    bool NeedShowRateUs() override { return isRateUsDue; }
    bool ShowRateDialog(game_services::RateUsPlacement) override { return isRateUsDue; }

    // The pending callback is itself the state: a request is under way exactly as long as onReward
    // is set.
    bool IsProcessingRequest() const override { return static_cast<bool>(onReward); }
    // Only noted: a pending onReward stays set, so the fake goes on reporting a request in
    // progress.
    void Abort() override { Note("abort"); }
    // Nothing is answered here. The request waits until the test calls onReward with an outcome,
    // and a second request before that replaces the first without calling its callbacks.
    void RequestReward(const std::string& key, Callback<game_services::RewardOutcome> onEarned,
                       Callback<game_services::RewardOutcome> onCompleted) override {
        Note("reward {}", key);
        onReward = [onEarned, onCompleted, this](game_services::RewardOutcome outcome) {
            // The reward is heard only for a finished ad, before the completion and while the
            // request still counts as running.
            if (outcome.adCompleted) onEarned(outcome);
            // As with the real facade, the request is over by the time that its completion is heard.
            const auto complete = onCompleted;
            // Clearing the function destroys the very lambda that is running, with its captures.
            // The completion was copied to a local for that reason, and no capture may be used
            // after this line.
            onReward = nullptr;
            complete(outcome);
        };
    }

    // The game's modes send no extra data with a result: a note says so when one does.
    static std::string_view ExtraNote(bool hasExtra) { return hasExtra ? " with extra data" : ""; }
    void AnyLevelStarted(LevelId, Mode, Difficulty) override { Note("any started"); }
    void AnyLevelCompleted(LevelId id, Mode, Difficulty, const events::EventsAdditionalData* extra) override {
        // Here value() throws when the level has no id, so a win without one fails the test; the
        // notes for a start and a loss never read the id.
        Note("any completed {}{}", id.value(), ExtraNote(extra != nullptr));
    }
    void AnyLevelLose(LevelId, Mode, Difficulty, const events::EventsAdditionalData* extra) override {
        Note("any lost{}", ExtraNote(extra != nullptr));
    }
    void EventLevelStarted(Request) override { Note("event started"); }
    void EventsLevelProgressChanged(Request, float progress) override { Note("event at {}", progress); }
    void EventLevelCompleted(Request, int32_t seconds, const game_services::BoostersUsed& boosters,
                             const std::any& extra) override {
        // Only the number of booster entries is noted, so "with 5 counts" says nothing of how many
        // boosters were used.
        Note("event completed in {} with {} counts{}", seconds, boosters.size(), ExtraNote(extra.has_value()));
    }
    void EventLevelLose(Request, int32_t, const game_services::BoostersUsed&, const std::any& extra) override {
        Note("event lost{}", ExtraNote(extra.has_value()));
    }
    void RequestLevelStart(game_services::EventPlayRequestPtr, bool clearData, bool isRestart) override {
        // Prints as "event start true true" for a restart that also clears the data. The fake
        // starts no level, so the one in play stays open.
        Note("event start {} {}", clearData, isRestart);
    }

    bool IsEventRunning(Request) const override { return isEventRunning; }
    std::string GetEventTitle(Request) const override { return isEventRunning ? "Spring" : ""; }
    // Answers with the colour even when isEventRunning is false, so a test can tell whether the
    // caller checks for a running event first.
    std::optional<events::EventWinScreenData> GetWinScreenData(Request) const override {
        return events::EventWinScreenData{.gradientCenter = Color::Hex(0x123456)};
    }
    game_services::WalletsList GetWalletsList(Mode) const override { return wallets; }
    // The attempt is noted even when it fails; the result says whether a screen opened, which lets
    // a test follow the caller's fallback.
    bool OpenEventScreen(Request, const std::string& placement, bool) override {
        Note("event screen {}", placement);
        return isEventRunning;
    }
    uint32_t WidgetSystemId() const override { return 9; }

    void OnLevelStarted(const std::string& id, DateTime, float, daily_challenge::PlayClickSource source) override {
        Note("day {} from {}", id, EnumName(source));
    }
    void OnLevelProgressChanged(DateTime, float progress) override { Note("day at {}", progress); }
    void OnLevelCompleted(DateTime, float) override { Note("day completed"); }
    void OnLevelFailed(DateTime, float) override { Note("day failed"); }
    void RequestLevelStart(DateTime date, float progress, daily_challenge::PlayClickSource source,
                           bool useLocal) override {
        // For example "start 20260307 at 0.25 from lose_screen", with " locally" added only when
        // useLocal is set.
        Note("start {} at {} from {}{}", date.ToString("yyyyMMdd"), progress, EnumName(source),
             useLocal ? " locally" : "");
    }
    std::shared_ptr<levels::LevelData> TryGetLevel(DateTime date) override;

    std::vector<TypeKey> ResultScreenTypes() const override { return {}; }
    // Opens no window and leaves no note. The settings are kept so that a test can call their
    // callbacks as the result screen would.
    void OpenWinScreen(ui::IWindowsManager&, daily_challenge::DailyChallengeGameResultScreenSettings settings,
                       ui::TransitionPtr) override {
        dailyResult = std::move(settings);
    }
    void OpenCalendar(daily_challenge::ShowCalendarPlacement placement, std::optional<daily_challenge::StarCorners>,
                      bool reset) override {
        Note("calendar {} {}", EnumName(placement), reset);
    }
    // The null result means that no widget is made; the note is the only trace of the request.
    std::shared_ptr<widgets::QuilWidgetDataPair> CreateWalletWidget(app::WalletWidgetSetup setup) override {
        Note("wallet {}.{}.{} {}", setup.id.SystemId(), setup.id.SubsystemId(), setup.id.ItemId(), setup.rewardedKey);
        return nullptr;
    }

    std::vector<std::string> notes;
    bool isRateUsDue = false;
    bool isEventRunning = true;
    /// The main-screen promo opens a blank "fullscreen_offer" window over the main screen.
    bool isOfferDue = false;
    // Empty at first. A single null entry is enough to stand for one wallet, since the fake never
    // looks inside.
    game_services::WalletsList wallets;
    // Set while a rewarded request is pending, and empty otherwise. Calling it when empty throws
    // std::bad_function_call.
    std::function<void(game_services::RewardOutcome)> onReward;
    daily_challenge::DailyChallengeGameResultScreenSettings dailyResult;
};

/// A window that only keeps what it was opened with.
template <class Self, class Data>
struct DataWindow : BlankWindow<Self>, ui::IOpen<Data> {
    // Opening the window again replaces the earlier data.
    void Open(Data value) override { data = std::move(value); }
    Data data;
};

struct FakeWinScreen : DataWindow<FakeWinScreen, game_services::WinScreenConfig> {
    std::string ScreenId() const override { return "win_screen"; }
};

struct FakeSecondChance : DataWindow<FakeSecondChance, game_services::SecondChancePopupSettings> {
    std::string ScreenId() const override { return "second_chance_popup"; }
};

struct FakeOutOfMoves : DataWindow<FakeOutOfMoves, game_services::OutOfMovesPopupSettings> {
    std::string ScreenId() const override { return "out_of_moves_popup"; }
};

/// The real controller, strategies, level supply and analytics, under blank windows and fake features.
class GameModesFixture : public GameServicesFixture {
protected:
    /// Ends on the main screen.
    void Start(std::string_view config = {});
    /// Runs until the level that was asked for is open.
    void AwaitLevel();
    void Win();
    void Lose();

    static game_services::GameModeController& Modes() { return Service<game_services::GameModeController>(); }
    static game_data::GameSaveDataManager& Save() { return Service<game_data::GameSaveDataManager>(); }
    static std::string CommonParam(const std::string& name);
    template <class Window>
    static Window& Top() {
        // The cast is to a reference, so a top window of another type throws std::bad_cast instead
        // of giving wrong data. A window must be open.
        return dynamic_cast<Window&>(*Windows().GetTop());
    }

    // Googletest builds a new fixture for each test, so notes and flags never carry over from one
    // test to the next.
    std::shared_ptr<FakeFeatures> features = std::make_shared<FakeFeatures>();
    // Compared before and after an action to show whether a level scene was loaded by it.
    int gameSceneLoads = 0;

private:
    void BindLevel(core::ContextBinder& scene);
};

}  // namespace veltrix::test
