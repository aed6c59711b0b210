/*
 * Tests what stands between a tap and its effect: the input locks, the click that holds a lock
 * until its sound is over, the full-screen fade, the wait for a native overlay and actions delayed
 * by frames. Most tests pass in completions made by Note, which append a name to a shared list,
 * and then compare the list, so both the order and the number of calls are checked. Time moves
 * only through RunFor and RunFrames. Checks made before such a call prove that something happened
 * at once.
 */
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "sound/PlaybackController.h"
#include "support/ui/WindowTest.h"
#include "themes/Palette.h"
#include "themes/catalog/BuiltInThemes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/fade/GlobalFade.h"
#include "ui/kit/input/NativeOverlayAwaiter.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::kit {
namespace {

using sound::PlaybackController;
using testing::ElementsAre;

class InputTest : public test::WindowTest {
protected:
    Action Note(const char* name) {
        // The name is kept as a bare pointer, so it has to outlive the action. The tests pass
        // string literals.
        return {this, [this, name] { calls.push_back(name); }};
    }

    std::vector<std::string> calls;
};

TEST_F(InputTest, TapsAreBlockedUntilTheLastLockIsReleased) {
    Node* button = test::Show(*this, kit::Button("common_ok").OnTap(Note("tap")));
    const InputLock first = InputLocker::Lock("eraser");
    const InputLock second = InputLocker::Lock("eraser");
    EXPECT_EQ(second.ToString(), "InputLock [2_eraser]");
    // A handle is found again by its value, and two locks of one placement are told apart.
    const std::unordered_set<InputLock> held{first, second};
    EXPECT_TRUE(held.contains(InputLock(second)));
    EXPECT_NE(std::hash<InputLock>()(first), std::hash<InputLock>()(second));

    // The first handle is released twice and an empty one once. Neither of the extra calls may
    // count against the second lock, which still blocks the tap below.
    first.Unlock();
    first.Unlock();
    InputLock().Unlock();
    test::Tap(*this, button);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(second.IsActiveLock());

    InputLocker::UnlockAll();
    test::Tap(*this, button);
    EXPECT_THAT(calls, ElementsAre("tap"));

    // The count goes on after every lock was dropped, so an old handle cannot release a new lock.
    EXPECT_EQ(InputLocker::Lock("eraser").ToString(), "InputLock [3_eraser]");
    EXPECT_FALSE(second.IsActiveLock());
    // The handle belongs to a lock that UnlockAll already dropped. Releasing it must leave the new
    // lock, number 3, in place.
    second.Unlock();
    // Building the locker's view after the lock was taken must not reset it either.
    InputLocker::Template().Build(nullptr);
    RunFrames();
    EXPECT_TRUE(InputLocker::IsLocked());
}

TEST_F(InputTest, AClickCompletesOnceWhateverBecomesOfItsSound) {
    const std::pair<const char*, std::function<void()>> fates[] = {
        {"played", [] {}},
        {"stopped", [] { PlaybackController::StopAllSounds(); }},
        {"over the limit",
         [] {
             // Starts 40 more clicks with empty actions to push the sounds past their limit. Their
             // locks have to go as well, since IsLocked is false at the end only when all 41 are
             // released.
             for (int i = 0; i < 40; ++i) PlayClickWithLock("more", {});
         }},
    };
    for (const auto& [name, meddle] : fates) {
        calls.clear();
        PlayClickWithLock("test", Note(name));
        EXPECT_TRUE(InputLocker::IsLocked());
        // Lets the click get under way before its sound is meddled with.
        RunFrames(2);
        meddle();
        RunFor(1);
        // The list was cleared for this case, so exactly one entry means that the action ran, and
        // ran once.
        EXPECT_THAT(calls, ElementsAre(name));
        EXPECT_FALSE(InputLocker::IsLocked()) << name;
    }
}

// What must happen under the lock, such as the report of the tap, runs once input is locked and before the sound.
TEST_F(InputTest, AClicksStepBeforeTheSoundRunsUnderItsLock) {
    bool wasLocked = false;
    PlayClickWithLock("test", Note("done"), {this, [&] {
                                                 wasLocked = InputLocker::IsLocked();
                                                 calls.push_back("before");
                                             }});
    // No time has run yet, so the step ran inside the call itself, while the click's own action
    // still waits.
    EXPECT_TRUE(wasLocked);
    EXPECT_THAT(calls, ElementsAre("before"));
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre("before", "done"));
    EXPECT_FALSE(InputLocker::IsLocked());
}

TEST_F(InputTest, AClickReleasesItsLockWhenItsOwnerIsGone) {
    {
        // The owner dies at the end of this block with the click still pending. The action must
        // then be dropped, but its lock must not be, or input would stay blocked for good.
        Object owner;
        PlayClickWithLock("test", {&owner, [this] { calls.push_back("late"); }});
    }
    RunFor(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(InputLocker::IsLocked());
}

// A back key pressed while the click holds the input would go to the window under what the click opens, such as a
// desktop module's screen: it comes after the click's action instead, once.
TEST_F(InputTest, ABackKeyDuringAClickArrivesAfterTheClicksAction) {
    bool isOpened = false;
    // Notes each frame that reports a back key, and tells by isOpened whether the click's action
    // had run by then.
    Engine::EveryFrame(FramePhase::Update, {this, [&] {
                                                if (Input::BackPressed())
                                                    calls.push_back(isOpened ? "after" : "before");
                                            }});
    PlayClickWithLock("test", {this, [&] { isOpened = true; }});
    RunFrames(1);
    // Two presses are fed in while input is locked, and they arrive as a single one.
    Input::FeedBack();
    Input::FeedBack();
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre("after"));

    // Without a click in the way a back arrives at once.
    calls.clear();
    isOpened = false;
    Input::FeedBack();
    RunFrames(1);
    EXPECT_THAT(calls, ElementsAre("before"));
}

TEST_F(InputTest, TheFadeQueuesCallersAndCompletesAFadeThatItTurnsRound) {
    GlobalFade& fade = *GlobalFade::Instance();
    fade.PlayShow(Note("a"));
    RunFor(0.2);
    // Joins a fade that is already running. Both callers finish with it 0.33 seconds after the
    // first call, so the second does not start a fade of its own.
    fade.PlayShow(Note("b"));
    RunFor(0.05);
    EXPECT_TRUE(calls.empty());
    RunFor(0.08);
    // The fade is fully shown by now, so this completion runs inside the call.
    fade.PlayShow(Note("c"));
    EXPECT_THAT(calls, ElementsAre("a", "b", "c"));

    calls.clear();
    fade.PlayHide(Note("d"));
    // Turns the hide round before it has got anywhere. Its completion, d, runs at once, so its
    // caller is not left waiting.
    fade.PlayShow({this, [&] { fade.PlayHide(Note("e")); }});
    EXPECT_THAT(calls, ElementsAre("d"));
    // By 0.35 seconds the show has ended and its completion has started the hide. That hide is
    // over 0.1 seconds later.
    RunFor(0.35);
    EXPECT_EQ(fade.State(), FadeState::Hiding);
    RunFor(0.1);
    EXPECT_THAT(calls, ElementsAre("d", "e"));
    EXPECT_EQ(fade.State(), FadeState::Hidden);

    fade.PlayShow({this, [&] { fade.PlayHide(); }});
    // Showing at once overtakes the animated show, whose completion asks for a hide. Half a second
    // later the fade still has to be shown.
    fade.Show();
    RunFor(0.5);
    EXPECT_EQ(fade.State(), FadeState::Shown);
}

TEST_F(InputTest, TheFadeTakesTheThemesColourInEveryState) {
    // Builds a theme that sets nothing but the colour of the fade.
    const auto theme = [](const char* name, const char* fade) {
        const std::string json = std::string(R"({"colors": {"quilkit_common_screen_fade": ")") + fade + R"("}})";
        return themes::ThemeSettings{.themeName = name, .settings = {themes::ParseThemeTable(name, json)}};
    };
    themes::ThemeManager themes;
    themes.Init(std::make_shared<themes::ThemesCatalog>(
        std::vector<std::optional<themes::ThemeSettings>>{theme("day", "@Blue"), theme("night", "@Red")}));
    GlobalFade& fade = *GlobalFade::Instance();
    fade.Show();
    // The theme changes while the fade is on screen, so its colour has to change without a new
    // Show.
    themes.SetTheme(1);
    EXPECT_THAT(Screenshot().At(10, 10), test::IsColor(palette::kRed));
    fade.Hide();
    // Here the theme changes while the fade is hidden, and the next Show has to use the new
    // colour.
    themes.SetTheme(0);
    fade.Show();
    EXPECT_THAT(Screenshot().At(10, 10), test::IsColor(palette::kBlue));
}

TEST_F(InputTest, AnOverlayIsAwaitedUntilItClosesOrTimesOut) {
    // The waits below allow 1 second for the focus to be lost and 5 for it to come back.
    NativeOverlayAwaiter awaiter(&Service<platform::IQuilAppController>());
    awaiter.Await("ad", 1, 5, Note("replaced"));
    // A new wait replaces the one before it, whose completion never runs. Since the focus is not
    // lost, this one ends after its 1 second.
    awaiter.Await("ad", 1, 5, Note("never came"));
    RunFor(1.1);

    awaiter.Await("ad", 1, 5, Note("closed"));
    Application::SetFocused(false);
    // Three seconds without focus are within the limit of 5, so nothing completes until the focus
    // returns.
    RunFor(3);
    EXPECT_EQ(calls.size(), 1u);
    Application::SetFocused(true);
    RunFrames(2);

    // The focus is already lost when this wait begins, so it counts as an open overlay and runs
    // into the limit of 5 seconds.
    Application::SetFocused(false);
    awaiter.Await("ad", 1, 5, Note("never closed"));
    RunFor(5.1);
    // Without a controller there is nothing to wait for, and the completion runs inside the call.
    NativeOverlayAwaiter(nullptr).Await("ad", 1, 5, Note("at once"));
    EXPECT_THAT(calls, ElementsAre("never came", "closed", "never closed", "at once"));

    // A stopped wait drops its completion, whatever the focus does afterwards.
    Application::SetFocused(true);
    awaiter.Await("ad", 1, 5, Note("stopped"));
    Application::SetFocused(false);
    RunFrames(2);
    awaiter.Stop();
    Application::SetFocused(true);
    // Longer than either limit, so a time-out left running would have shown itself.
    RunFor(6);
    EXPECT_EQ(calls.size(), 4u);

    // A loss and a gain between two frames both count: the wait ends on the next frame, not at a time-out.
    awaiter.Await("ad", 1, 5, Note("blinked"));
    Application::SetFocused(false);
    Application::SetFocused(true);
    RunFrames(2);
    EXPECT_EQ(calls.back(), "blinked");
}

TEST_F(InputTest, DelayedActionsCountFrameEndsAndNeedAnActiveHost) {
    Component* host = Node::Create("Host")->AddComponent<Component>();
    std::vector<std::string> warnings;
    Log::Received().Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    RoutineUtils::DoAfterFrames(host, 2, Note("two"));
    RoutineUtils::DoAfterFrame(host, {host, [] { throw std::runtime_error("layout failed"); }}, "emoji");
    // Throws something that is not a std::exception and names no source, so the warning has
    // neither a message nor an origin.
    RoutineUtils::DoAfterFrame(host, {host, [] { throw 7; }});
    // Registered after two actions that throw, to show that a failure does not stop the ones
    // behind it.
    RoutineUtils::DoAfterFrame(host, Note("one"));
    // Zero frames means at once, so "none" stands first in the list although it was asked for
    // last.
    RoutineUtils::DoAfterFrames(host, 0, Note("none"));
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("none", "one"));
    EXPECT_THAT(warnings, ElementsAre("An action after the frame failed (from emoji): layout failed",
                                      "An action after the frame failed"));
    RunFrames();

    host->GetNode()->SetActive(false);
    // The host is inactive, so even an action without any delay is dropped.
    RoutineUtils::DoAfterFrames(host, 0, Note("inactive"));
    EXPECT_THAT(calls, ElementsAre("none", "one", "two"));
}

}  // namespace

}  // namespace veltrix::kit
