/*
 * Answers the game's sign-in and achievement requests from local data. Each request carries a
 * number, and its result goes back in a message with the same number. Progress is stored in the
 * module's state as a step count under the achievement's id, while the list of achievements is
 * built once from the shared series. Loading and raising progress need a signed-in player and an
 * available service, but the achievements card opens regardless.
 */
#include <fmt/format.h>

#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "platform/game_service/AchievementSeries.h"
#include "platform/game_service/GameServiceClient.h"

namespace veltrix::desktop {
namespace {

using platform::GameServiceClient;
using platform::SignInStatus;

/// "2,100", as the game writes counts; these screens are in English.
std::string GroupDigits(int64_t number) {
    std::string digits = std::to_string(number < 0 ? -number : number);
    // Works from the right, so an inserted comma doesn't shift the places still to come. "2100"
    // gets its comma at 1, while "100" starts at 0 and gets none. The index is signed because
    // shorter numbers start below zero.
    for (auto at = static_cast<ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    // The sign is kept out of the grouping, or -100 would become "-,100".
    return number < 0 ? "-" + digits : digits;
}

struct Achievement {
    std::string id;
    std::string title;
    /// A name in the icon font.
    const char* icon;
    // The goal, counted in steps. It must be above zero, since ShowList divides by it.
    int32_t totalSteps;
    /// What a step stands for on the screen.
    int32_t unitsPerStep;
};

// Turns each goal of a series into an achievement of its own. Titles count units while progress
// counts steps: a goal of 50 at 10 units a step is titled "500" but is complete at 50.
std::vector<Achievement> AllAchievements() {
    using namespace platform::achievement_series;
    std::vector<Achievement> all;
    const auto add = [&all](const platform::AchievementSeries& series, const char* title, const char* icon,
                            int32_t unitsPerStep = 1) {
        for (const int32_t goal : series.goals) {
            all.push_back({series.IdOf(goal), fmt::format("{} {}", GroupDigits(goal * unitsPerStep), title), icon, goal,
                           unitsPerStep});
        }
    };
    add(kLevels, "levels", "flag");
    add(kArrows, "arrows", "north_east", kArrowsPerStep);
    add(kLoginDays, "days played", "calendar_today");
    add(kPlayMinutes, "minutes played", "schedule");
    add(kDailyCups, "monthly cups", "emoji_events");
    add(kEventsJoined, "events joined", "celebration");
    add(kEventRewards, "event awards", "military_tech");
    return all;
}

/// Sign-in to a local profile, whose achievements are kept in the module's state.
class GameServiceModule : public NativeModule {
public:
    explicit GameServiceModule(DesktopPlatform& host) : NativeModule(host, GameServiceClient::kNativeClass) {
        Method("SignIn", [this](int32_t request, bool isInteractive) { SignIn(request, isInteractive); });
        Method("IsAuthenticated", [this] { return _isSignedIn; });
        // Without a signed-in player or an available service the answer is an empty list, not an
        // error.
        Method("LoadAchievements",
               [this](int32_t request) { Answer(request, IsServing() ? States() : Json::array()); });
        Method("SetStepsAtLeast",
               [this](int32_t request, const std::string& id, int32_t steps) { Answer(request, Raise(id, steps)); });
        // Raise cuts the huge number down to the achievement's total, so no total is needed here.
        Method("UnlockAchievement",
               [this](int32_t request, const std::string& id) { Answer(request, Raise(id, INT32_MAX)); });
        Method("ShowAchievementsUI", [this] { ShowList(); });
    }

private:
    bool IsServing() const { return _isSignedIn && Settings().value("available", true); }

    void Answer(int32_t request, const Json& result) const {
        Send(GameServiceClient::kAnswerMessage, Json{{"request", request}, {"result", result}}.dump());
    }

    // Tries the silent way first. If that fails, a request that may not disturb the player ends in
    // an error, and an interactive one opens a card and is answered when the card closes.
    void SignIn(int32_t request, bool isInteractive) {
        // Looks at the sign-in state when it is called, not when it is made. The card's onClosed
        // can thus pass Canceled in both cases: after "Sign in" the answer is still Success,
        // provided the button's action runs before onClosed. It holds copies because the card
        // outlives this call.
        const auto answer = [this, request](SignInStatus failure) {
            Answer(request, _isSignedIn ? SignInStatus::Success : failure);
        };
        _isSignedIn = _isSignedIn || Settings().value("silent_sign_in", true);
        if (_isSignedIn || !isInteractive) return answer(SignInStatus::InternalError);

        const Action accept{this, [this] { _isSignedIn = true; }};
        _platform.Overlays().Show({
            .id = "game_service_sign_in",
            .icon = "account_circle",
            .title = "Sign in",
            .text = "Your achievements are kept on this computer.",
            .buttons = {{.name = "SignIn", .label = "Sign in", .action = accept, .isPrimary = true},
                        {.name = "Close", .label = "Cancel"}},
            .onClosed = {this, [answer] { answer(SignInStatus::Canceled); }},
        });
    }

    // An id that was never stored, or holds something other than an integer, counts as 0 steps.
    // The clamp lets the callers test for completion with a plain equality.
    int32_t StepsOf(const Achievement& achievement) const {
        const auto steps = State().find(achievement.id);
        const bool isKnown = steps != State().end() && steps->is_number_integer();
        return isKnown ? std::clamp(steps->get<int32_t>(), 0, achievement.totalSteps) : 0;
    }

    Json States() const {
        Json states = Json::array();
        for (const Achievement& achievement : _achievements) {
            const int32_t steps = StepsOf(achievement);
            states.push_back({{"id", achievement.id},
                              {"incremental", true},
                              {"steps", steps},
                              {"total", achievement.totalSteps},
                              {"completed", steps == achievement.totalSteps}});
        }
        return states;
    }

    bool Raise(const std::string& id, int32_t steps) {
        const auto achievement = std::ranges::find(_achievements, id, &Achievement::id);
        if (!IsServing() || achievement == _achievements.end()) return false;
        // Progress never goes down. With 5 of 10 steps stored, 3 leaves 5, 7 gives 7 and INT32_MAX
        // gives 10. StepsOf never exceeds the total, so the bounds are always in order for
        // std::clamp.
        MutableState()[id] = std::clamp(steps, StepsOf(*achievement), achievement->totalSteps);
        SaveState();
        return true;
    }

    void ShowList() {
        std::vector<OverlayRow> rows;
        int unlocked = 0;
        for (const Achievement& achievement : _achievements) {
            const int32_t steps = StepsOf(achievement);
            const int32_t unit = achievement.unitsPerStep;
            const bool isUnlocked = steps == achievement.totalSteps;
            unlocked += isUnlocked;
            // The text counts units and the bar counts steps: 30 of 50 steps at 10 units each read
            // "300 of 500", with the bar at 0.6.
            rows.push_back({
                .title = achievement.title,
                .text = isUnlocked ? "Unlocked"
                                   : fmt::format("{} of {}", GroupDigits(steps * unit),
                                                 GroupDigits(achievement.totalSteps * unit)),
                .icon = achievement.icon,
                .progress = static_cast<float>(steps) / static_cast<float>(achievement.totalSteps),
                .isDone = isUnlocked,
            });
        }
        _platform.Overlays().Show({
            .id = "achievements",
            .icon = "emoji_events",
            .title = "Achievements",
            .text = fmt::format("{} of {} unlocked", unlocked, rows.size()),
            .rows = rows,
            .buttons = {{.name = "Close", .label = "Done", .isPrimary = true}},
        });
    }

    // Saved at once, so the erased progress doesn't return with the next start. The player stays
    // signed in and finds each achievement back at 0.
    void OnEraseRecords() override {
        MutableState() = Json::object();
        SaveState();
    }

    const std::vector<Achievement> _achievements = AllAchievements();
    // Not part of the saved state, so each run starts signed out until the first SignIn request.
    bool _isSignedIn = false;
};

}  // namespace

std::unique_ptr<NativeModule> CreateGameServiceModule(DesktopPlatform& platform) {
    return std::make_unique<GameServiceModule>(platform);
}

}  // namespace veltrix::desktop
