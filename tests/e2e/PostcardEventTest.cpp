#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "LiveEventTest.h"
#include "app/Game.h"
#include "core/container/ProjectContext.h"
#include "driver/Windows.h"
#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "game_services/notifications/LocalNotificationScheduler.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui/screen/PostcardViewer.h"
#include "liveops/postcard/ui/widgets/PostcardWinScreenWidget.h"
#include "localization/Localize.h"
#include "localization/rtl/ArabicFixer.h"
#include "support/sound/BuiltInSounds.h"

namespace veltrix::test {
namespace {

using postcard::PostcardController;
using postcard::PostcardEvent;
using postcard::PostcardEventBalanceData;
using testing::ElementsAre;

/// The back end's seaside postcard (own levels) starts at 04:00 on Monday 28 December 2026 and runs seven days; the
/// alpine one (keys) had run the week before and starts again on 4 January.
constexpr uint32_t kSeaside = 2000078;
constexpr uint32_t kAlpine = 6000078;
constexpr const char* kLevelsPackage = "liveops/events/107_levels.kvr";
constexpr const char* kAlpineLevelsPackage = "liveops/events/107_levels_alpine.kvr";
constexpr const char* kModule = "com.tolvane.events.postcard";

/// A stage of a fixture balance: its number of levels, taken in turn from the package's own, and in the keys mode
/// the price of each.
struct StageShape {
    size_t levels;
    uint32_t price = 0;
};

/// The postcard event as the local back end serves it.
class PostcardEventTest : public LiveEventTest {
protected:
    PostcardEventTest() { options.date = DateTime::From(2026, 12, 27, 10); }

    /// The session in which the event goes live, a day after the install.
    void MeetTheEvent(DateTime at = DateTime::From(2026, 12, 28, 10)) {
        options.date = at.AddSeconds(-86400);
        Install();
        LaunchAt(at);
        Do("wait 8");
        UntilMainMenu();
        // A banner whose event started under a greeting enters once the menu shows.
        Do("wait 3");
    }

    static postcard::PostcardEventScreenVc* TheScreen() {
        return dynamic_cast<postcard::PostcardEventScreenVc*>(ui::WindowsManager::Current()->GetTop());
    }

    static PostcardEvent* Live(uint32_t eventId) {
        PostcardController* controller = PostcardController::Instance();
        return controller ? controller->GetEvent(eventId) : nullptr;
    }

    void TapBanner() { LiveEventTest::TapBanner("/PostcardEventUiBanner"); }

    /// Pages through the event's tutorial as a player would; the number of pages.
    int PassTheTutorial() {
        Do("until g_event_tutorial");
        int page = 0;
        for (; page < 8 && Screen() == "g_event_tutorial"; ++page) {
            Tap("CommonTutorialPopupVc/Card/Button");
            Do("wait 1");
        }
        EXPECT_EQ(Screen(), "ge_screen");
        return page;
    }

    void OpenTheScreen() {
        TapBanner();
        Do("until ge_screen");
    }

    /// Plays the event's next level from its screen, and wins it.
    void WinTheNextLevel() {
        Do("until ge_screen");
        Do("wait 1");
        Tap("PostcardPlayButton");
        Do("until game_screen");
        Do("solve");
        Do("until win_screen");
    }

    /// Two stages of one tile each, the first paying a hint and forty coins; the screen open past its tutorial.
    void MeetAStageOfOneTilePayingAHintAndFortyCoins() {
        ServeBalance<PostcardEventBalanceData>(kLevelsPackage, "postcard_balance", [](auto& balance) {
            Restage(balance, {1, 1});
            balance.rewards.push_back({.rewardType = 2, .level = 1, .amount = 40});
        });
        MeetTheEvent();
        OpenTheScreen();
        PassTheTutorial();
    }

    /// Wins the one tile of a card: its play button takes a tap once the card has settled.
    void WinTheOnlyTile() {
        Do("until ge_screen");
        for (int attempt = 0; attempt < 5 && Screen() == "ge_screen"; ++attempt) {
            Do("wait 1");
            Tap("PostcardPlayButton");
            Do("wait 1");
        }
        Do("until game_screen");
        Do("solve");
        Do("until win_screen");
    }

    std::map<std::string, uintmax_t> Copies(const std::string& stem) { return LiveEventTest::Copies(kModule, stem); }

    /// Serves a Levels package like the shipped one, whose balance has these stages, taken in order from the
    /// package's levels; in the keys mode it can start with its own keys and pay its own for every win elsewhere.
    void ServeStages(const char* package, std::vector<StageShape> stages, uint32_t initialKeys = 0,
                     uint32_t keysPerWin = 0) {
        ServeBalance<PostcardEventBalanceData>(package, "postcard_balance", [=](auto& balance) {
            std::vector<size_t> sizes;
            for (const StageShape& shape : stages) sizes.push_back(shape.levels);
            Restage(balance, sizes);
            if (initialKeys) balance.meta.initialKeysValue = initialKeys;
            if (keysPerWin) {
                for (auto& payment : balance.payments) payment.value = keysPerWin;
            }
            for (size_t stage = 0; stage < stages.size(); ++stage) {
                if (!stages[stage].price) continue;
                for (auto& level : balance.stages[stage].levels) level.unlock = stages[stage].price;
            }
        });
    }

    /// Back to the menu from a core level's win screen: the keys it earned are collected on the way.
    void LeaveTheWinScreen() {
        Do("until win_screen");
        for (int second = 0; second < 20 && Screen() != "main_screen"; ++second) {
            if (!FindItems("QuilWalletsCollectScreenView").empty()) {
                TapAt("QuilWalletsCollectScreenView");
            } else if (Screen() == "win_screen" && Do("state")["ready"] == true) {
                TapWinScreenButton("Main");
            }
            Do("wait 1");
        }
        UntilMainMenu();
    }

    /// Back to the event's screen from the win screen of one of its levels.
    void BackToTheScreen() {
        Do("until win_screen");
        for (int second = 0; second < 10 && Do("state")["ready"] != true; ++second) Do("wait 1");
        for (int attempt = 0; attempt < 10 && Screen() != "ge_screen"; ++attempt) {
            if (Screen() == "win_screen") {
                TapWinScreenButton("Continue");
            } else if (!FindItems("/Card/Button").empty()) {
                Tap("/Card/Button");
            }
            Do("wait 2");
        }
        ASSERT_EQ(Screen(), "ge_screen");
    }
};

TEST_F(PostcardEventTest, ANewEventStartsOnceAndKeepsItsRecordsInRotatingCopies) {
    // An install that never reached the back end keeps fresh records.
    options.host.offline = true;
    Install();
    Quit();
    // Each the container and its 8-byte seal.
    for (const auto& [stem, size] : {std::pair{"common_data", 115u}, std::pair{"finish_data", 88u}}) {
        const auto copies = Copies(stem);
        ASSERT_FALSE(copies.empty()) << stem;
        for (const auto& [name, bytes] : copies) EXPECT_EQ(bytes, size) << name;
    }

    options.host.offline = false;
    LaunchAt(DateTime::From(2026, 12, 27, 12));
    Do("wait 8");
    std::map<std::string, std::vector<Json>> sent = Sent();
    LaunchAt(DateTime::From(2026, 12, 28, 10));
    Do("wait 8");
    std::map<std::string, std::vector<Json>> later = Sent();
    std::vector<std::string> states;
    for (const auto* each : {&sent, &later}) {
        for (const Json& params : Of(*each, "lo_state", kSeaside)) {
            const std::string state = params["state"];
            if (states.empty() || states.back() != state) states.push_back(state);
        }
    }
    EXPECT_THAT(states, ElementsAre("new", "wait", "active")) << testing::PrintToString(states);
    const std::vector<Json> starts = Of(later, "lo_start", kSeaside);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["module_ver"], "1.9.0");
    EXPECT_EQ(starts[0]["lo_type"], "postcard");
    EXPECT_TRUE(Of(sent, "lo_start", kSeaside).empty()) << "not before its conditions";
    LaunchAt(DateTime::From(2026, 12, 28, 11));
    Do("wait 8");
    EXPECT_TRUE(Of(Sent(), "lo_start", kSeaside).empty()) << "a restart starts nothing";
    Quit();

    EXPECT_GE(Copies("common_data").size(), 2u);
    EXPECT_GE(Copies("finish_data").size(), 2u);
    const auto progress = Copies("progresses/" + std::to_string(kSeaside));
    ASSERT_GE(progress.size(), 2u);
    for (const auto& [name, bytes] : progress) EXPECT_EQ(bytes, 137u) << name;
}

TEST_F(PostcardEventTest, TheBannerOpensTheScreenWhoseTutorialComesOnceAndLeavesEveryButtonWorking) {
    MeetTheEvent();
    Sent();
    TapBanner();
    // The screen reports itself once it stands, and its tutorial follows 0.3 s later.
    std::optional<double> shown;
    std::optional<double> tutorial;
    std::vector<Json> screens;
    std::vector<std::string> tracked;
    for (double at = 0; at < 3 && !tutorial; at += 0.05) {
        Do("wait 0.05");
        const auto sent = Sent();
        for (const Json& params : Of(sent, "lo_screen", kSeaside)) {
            if (params["type"] == "ge_screen") screens.push_back(params);
        }
        if (sent.contains("g_screen")) {
            for (const Json& params : sent.at("g_screen")) tracked.push_back(params["screen"]);
        }
        if (!shown && !screens.empty()) shown = at;
        if (Do("state")["stack"].back() == "g_event_tutorial") tutorial = at;
    }
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]["placement"], "g_event_banner_active");
    // The game's own screen analytics name the event's screen after its kind.
    EXPECT_THAT(tracked, testing::Contains("postcard_screen"));
    EXPECT_THAT(tracked, testing::Not(testing::Contains("ge_screen")));
    ASSERT_TRUE(shown && tutorial);
    EXPECT_NEAR(*tutorial - *shown, 0.3, 0.06);
    PassTheTutorial();

    // Every control answers: the info button brings the tutorial back, the paginator pages, Back leaves.
    Do("wait 1");
    Tap("PostcardEventScreenVc/Content/Top/Circle");
    PassTheTutorial();
    Do("wait 1");
    postcard::PostcardEventScreenVc* screen = TheScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsNavigationEnabled());
    EXPECT_TRUE(screen->IsControlsWired());
    Tap("PostcardEventScreenVc/Content/Top/Back");
    Do("until main_screen");
    OpenTheScreen();
    Do("wait 2");
    EXPECT_EQ(Screen(), "ge_screen");

    // Not even after a restart.
    LaunchAt(DateTime::From(2026, 12, 28, 12));
    Do("wait 8");
    UntilMainMenu();
    OpenTheScreen();
    Do("wait 2");
    EXPECT_EQ(Screen(), "ge_screen") << "the tutorial comes once ever";
    Tap("PostcardPlayButton");
    Do("until game_screen");
}

TEST_F(PostcardEventTest, TheMenuResolvesTheScreenThroughTheFrameworksSceneSettingsForTheCurrentEventOnly) {
    MeetTheEvent();
    OpenTheScreen();
    PassTheTutorial();
    Do("wait 1");
    ASSERT_NE(TheScreen(), nullptr);
    events_ui::EventsUiSceneSettingsProcessor& processor = events_ui::SubControllerUi::Instance().SceneSettings();
    EXPECT_TRUE(processor.GetCurrent().eventSettings) << "the event's bundle answers through the processor";
    const std::shared_ptr<events::EventCoreSettingsScene> asset = processor.Settings();
    const auto& scenes = core::ProjectContext::Require<game_services::ConfigurableSceneSettingsController>();
    for (const game_services::ProjectScenes scene :
         {game_services::ProjectScenes::Menu, game_services::ProjectScenes::Game}) {
        EXPECT_THAT(scenes.SceneSettingsOf(scene), testing::Contains(ui::UiSceneSettingsPtr(asset)));
    }
    const TypeKey screen = TypeKey::Of<postcard::PostcardEventScreenVc>();
    EXPECT_TRUE(asset->GetViewController(screen, false));
    processor.SetCurrent(postcard::Constants::Common::EventTypeId, kAlpine);
    EXPECT_FALSE(asset->GetViewController(screen, false)) << "another event's bundle is not this one's";
    processor.SetCurrent(postcard::Constants::Common::EventTypeId, kSeaside);

    // The Menu's manager took its screen from the asset: the screen goes with it.
    ui::WindowsManager::Current()->RemoveSceneSettings(asset);
    Do("wait 1");
    EXPECT_EQ(TheScreen(), nullptr);
}

TEST_F(PostcardEventTest, TheOnboardingStepsComeOnceEachAcrossRestarts) {
    MeetTheEvent();
    std::vector<std::string> steps = OnboardingSteps(kSeaside);
    OpenTheScreen();
    const int pages = PassTheTutorial();
    for (const std::string& step : OnboardingSteps(kSeaside)) steps.push_back(step);
    WinTheNextLevel();
    for (const std::string& step : OnboardingSteps(kSeaside)) steps.push_back(step);
    // The next launch takes the player on to the screen again.
    LaunchAt(DateTime::From(2026, 12, 28, 12));
    Do("wait 8");
    UntilMainMenu();
    OpenTheScreen();
    Do("wait 3");
    for (const std::string& step : OnboardingSteps(kSeaside)) steps.push_back(step);
    // One step for each of the tutorial's slides that the player saw.
    std::vector<std::string> expected{"1.1", "2", "3"};
    for (int slide = 1; slide <= pages; ++slide) expected.push_back("3." + std::to_string(slide));
    for (const char* step : {"4", "5", "6"}) expected.push_back(step);
    EXPECT_GE(pages, 2);
    EXPECT_EQ(steps, expected);

    Do("back");
    LaunchAt(DateTime::From(2026, 12, 28, 13));
    Do("wait 8");
    UntilMainMenu();
    OpenTheScreen();
    Do("wait 3");
    EXPECT_TRUE(OnboardingSteps(kSeaside).empty());
}

TEST_F(PostcardEventTest, OnAPhoneTheCardPaginatorAndButtonSitWhereTheLayoutSaysAndADragPagesOneCard) {
    // The phone's safe area takes 60 points: the screen's root is 375 x 800.
    options.host.size = {375, 860};
    MeetTheEvent();
    OpenTheScreen();
    PassTheTutorial();
    Do("wait 1");
    postcard::PostcardEventScreenVc* screen = TheScreen();
    ASSERT_NE(screen, nullptr);
    Node* content = screen->GetNode()->Find("Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->Size(), Vec2(375, 800));
    const auto y = [&](const char* root) {
        Node* node = content->Find(root);
        return node ? node->AnchoredPosition().y : NAN;
    };
    EXPECT_FLOAT_EQ(y("CardsRoot"), -200);
    EXPECT_FLOAT_EQ(y("PaginatorRoot"), 213);
    EXPECT_FLOAT_EQ(y("ButtonRoot"), 40);
    const std::optional<Json> card = Item("CardsRoot/Viewport/Content/PostcardStageView/WinRoot/Background");
    ASSERT_TRUE(card.has_value());
    EXPECT_FLOAT_EQ(RectOf(*card).width, 343);

    // However short, a drag pages one card, and the move takes 0.33 s.
    postcard::PostcardViewer* viewer = screen->Viewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_GT(viewer->StageViews().size(), 1u);
    // The cards' backgrounds, in the row's order.
    const auto cardsAt = [&] {
        std::vector<float> xs;
        for (const Json& item : FindItems("CardsRoot/Viewport/Content/PostcardStageView/WinRoot/Background"))
            xs.push_back(RectOf(item).x);
        return xs;
    };
    const std::vector<float> start = cardsAt();
    ASSERT_GE(start.size(), 2u);
    const std::shared_ptr<std::vector<std::string>> heard = ListenToSounds();
    const auto takeHeard = [&] { return std::exchange(*heard, {}); };
    // The screen's music, playing before there was an output to hear it, starts at the next frame.
    Do("wait 0.05");
    takeHeard();
    Do("drag 200 400 185 400 0.05");
    EXPECT_TRUE(viewer->IsMoving());
    Do("wait 0.3");
    EXPECT_TRUE(viewer->IsMoving());
    Do("wait 0.05");
    EXPECT_FALSE(viewer->IsMoving());
    EXPECT_EQ(viewer->SelectedSlideIndex(), 1);
    const std::vector<std::string> click = takeHeard();
    EXPECT_EQ(click.size(), 1u) << "a page clicks once: " << testing::PrintToString(click);
    // The row moved one card: the first card a step to the left, the second where the first stood.
    EXPECT_THAT(cardsAt(), testing::IsSupersetOf({testing::FloatNear(2 * start[0] - start[1], 0.5f),
                                                  testing::FloatNear(start[0], 0.5f)}));
    Do("drag 185 400 200 400 0.05");
    Do("wait 0.4");
    EXPECT_EQ(viewer->SelectedSlideIndex(), 0);
    EXPECT_EQ(takeHeard(), click);

    // Past the first card the row snaps back, without a sound.
    Do("drag 150 400 300 400 0.2");
    Do("wait 0.4");
    EXPECT_EQ(viewer->SelectedSlideIndex(), 0);
    EXPECT_EQ(cardsAt(), start);
    EXPECT_THAT(takeHeard(), testing::IsEmpty());
    engine::Audio::SetOutput(nullptr);
}

TEST_F(PostcardEventTest, ALinkNamingTheEventOpensItsScreenAsAReminder) {
    MeetTheEvent();
    Sent();
    Do("link veltrix://postcard?eventid=" + std::to_string(kSeaside));
    Do("until g_event_tutorial");
    const std::map<std::string, std::vector<Json>> sent = Sent();
    ExpectOpenedByLink(sent, kSeaside);
}

TEST_F(PostcardEventTest, AnUnopenedEventSeenOnItsFirstMorningRemindsAtHalfPastEightThenAtTwoToSeven) {
    MeetTheEvent(DateTime::From(2026, 12, 28, 7, 10));
    Do("background");
    Do("wait 1");
    std::vector<Json> reminders;
    for (const Json& notification : Json(Do("notifications")["notifications"])) {
        if (notification["priority"] == 7) reminders.push_back(notification);
    }
    ASSERT_GE(reminders.size(), 2u);
    EXPECT_EQ(reminders[0]["time"], "2026-12-28T08:30:00");
    EXPECT_EQ(reminders[1]["time"], "2026-12-29T18:58:00");
    Do("foreground");
}

TEST_F(PostcardEventTest, TheLockedPopupShowsItsArabicTextInReadingOrderAsItsTitle) {
    options.host.language = "ar";
    MeetTheEvent();
    // The sample holds the event back at 3 of its levels condition's 10.
    Do("open postcard_gradual_locked_popup");
    Do("wait 1");
    const postcard::SubControllerLocalization* texts = PostcardController::Instance()->Localization();
    ASSERT_NE(texts, nullptr);
    const std::vector<std::string> words = texts->GetGradualLaunchLockedTranslations(kSeaside, 3, 10);
    ASSERT_EQ(words.size(), 4u);
    // The popup's labels join the letters themselves, once, as they do for the title.
    const auto shown = [](const std::string& text) {
        return localization::ArabicFixer::Fix(text, false, false, false);
    };
    std::vector<std::string> lines;
    for (const Json& item : FindItems("CommonGradualLaunchLockedPopupVc/Card/Text")) lines.push_back(item["text"]);
    EXPECT_THAT(lines, testing::UnorderedElementsAre(shown(words[0]), shown(engine::Format(words[2], 10))));
}

/// Reminders of its own, as another feature of the game would offer them.
class OtherReminders final : public Object, public game_services::ILocalNotificationProvider {
public:
    explicit OtherReminders(std::vector<game_services::LocalNotificationData> reminders)
        : _reminders(std::move(reminders)) {}
    std::vector<game_services::LocalNotificationData> GetNotifications() override { return _reminders; }

private:
    std::vector<game_services::LocalNotificationData> _reminders;
};

TEST_F(PostcardEventTest, OfTheRemindersDueInOneSecondTheHighestPriorityStays) {
    MeetTheEvent(DateTime::From(2026, 12, 28, 7, 10));
    // Half a second into the postcard's first reminder, one below it; on its second, one above it.
    OtherReminders others(
        {{.priority = 6, .title = "lower", .timeToShow = DateTime::From(2026, 12, 28, 8, 30).AddSeconds(0.5)},
         {.priority = 8, .title = "higher", .timeToShow = DateTime::From(2026, 12, 29, 18, 58)}});
    auto& scheduler = core::ProjectContext::Require<game_services::LocalNotificationScheduler>();
    scheduler.Add(&others);
    Do("background");
    Do("wait 1");
    std::map<std::string, std::vector<Json>> byTime;
    for (const Json& notification : Json(Do("notifications")["notifications"])) {
        byTime[notification["time"]].push_back(notification);
    }
    Do("foreground");
    scheduler.Remove(&others);
    const auto& first = byTime["2026-12-28T08:30:00"];
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["priority"], 7);
    EXPECT_NE(first[0]["title"], "lower");
    const auto& second = byTime["2026-12-29T18:58:00"];
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["priority"], 8);
    EXPECT_EQ(second[0]["title"], "higher");
}

TEST_F(PostcardEventTest, PlayingACoreLevelLeavesTheEventRunningWithItsBanner) {
    MeetTheEvent();
    Do("start");
    Do("solve");
    Do("until win_screen");
    Do("wait 5");
    LeaveTheWinScreen();
    UntilMainMenu();
    ASSERT_NE(Live(kSeaside), nullptr);
    EXPECT_EQ(Live(kSeaside)->GeneralState(), postcard::PostcardGeneralState::Active);
    Do("wait 2");
    EXPECT_TRUE(Item("/PostcardEventUiBanner").has_value());
}

TEST_F(PostcardEventTest, ABannerMadeWhileGreetingsCoverTheMenuStillShowsItsTitleAndPlay) {
    // Far enough in for an offer to greet the returning player: the banners are made under it and the popups of
    // the ended events, while the menu is hidden.
    installedLevels = 30;
    options.date = DateTime::From(2026, 12, 29, 10);
    Install();
    LaunchAt(DateTime::From(2026, 12, 31, 10));
    Do("wait 8");
    EXPECT_NE(Screen(), "main_screen") << "a greeting covers the menu";
    for (int popup = 0; popup < 6 && Screen() != "main_screen"; ++popup) {
        Do("back");
        Do("wait 2");
    }
    UntilMainMenu();
    Do("wait 3");
    ASSERT_TRUE(BannerInView("/PostcardEventUiBanner").has_value());
    const std::optional<Json> title = Item("/PostcardEventBannerStateActive/Text");
    const std::optional<Json> play = Item("/PostcardEventBannerStateActive/Button/Text");
    ASSERT_TRUE(title.has_value()) << "no title shows on the banner";
    ASSERT_TRUE(play.has_value()) << "no label shows on the banner's button";
    EXPECT_EQ((*title)["text"], "Postcards");
    EXPECT_EQ((*play)["text"], "Play");
}

TEST_F(PostcardEventTest, AnEventThePlayerSawSaysItsTimeIsUpOnceAndIsKeptAmongTheFinished) {
    MeetTheEvent();
    OpenTheScreen();
    PassTheTutorial();
    Do("back");
    Do("until main_screen");
    Sent();
    const int64_t left = Live(kSeaside)->FinishDate() - DateTime::UtcNow().ToUnixSeconds();
    Do("skip " + std::to_string(left + 60));
    Do("until g_event_time_over 30");
    std::vector<Json> shown;
    for (const Json& params : Of(Sent(), "lo_screen", kSeaside)) {
        if (params["type"] == "g_event_time_over") shown.push_back(params);
    }
    EXPECT_EQ(shown.size(), 1u);
    Do("back");
    UntilMainMenu();
    LaunchAt(DateTime::UtcNow().AddSeconds(60));
    Do("wait 8");
    UntilMainMenu();
    for (const Json& params : Of(Sent(), "lo_screen", kSeaside)) EXPECT_NE(params["type"], "g_event_time_over");
    bool kept = false;
    for (const auto& meta : PostcardController::Instance()->GetFinishedEventsData()) kept |= meta.eventId == kSeaside;
    EXPECT_TRUE(kept) << "the finished event moved to the finish record";
}

TEST_F(PostcardEventTest, AnEventThatEndsUnseenGoesWithoutAWordAndTwoDaysAfterItsEndNothingShows) {
    // The seaside run ends at 04:00 on 4 January.
    const DateTime finish = DateTime::From(2027, 1, 4, 4);
    struct Case {
        const char* name;
        bool seen;
        int64_t after;
    };
    for (const Case& each : {Case{"never met", false, 3600}, Case{"seen, two days on", true, 172'800 + 60}}) {
        SCOPED_TRACE(each.name);
        std::filesystem::remove_all(options.host.dataFolder);
        if (each.seen) {
            MeetTheEvent();
            OpenTheScreen();
            PassTheTutorial();
            Do("back");
            Do("until main_screen");
            ASSERT_EQ(Live(kSeaside)->FinishDate(), finish.ToUnixSeconds());
        } else {
            // Installed while the event waits for its conditions, and back only once it is over.
            options.date = DateTime::From(2026, 12, 27, 10);
            Install();
        }
        Sent();
        LaunchAt(finish.AddSeconds(static_cast<double>(each.after)));
        Do("wait 8");
        UntilMainMenu();
        Do("wait 3");
        const std::map<std::string, std::vector<Json>> sent = Sent();
        for (const Json& params : Of(sent, "lo_screen", kSeaside)) EXPECT_NE(params["type"], "g_event_time_over");
        EXPECT_TRUE(Of(sent, "lo_show_banner", kSeaside).empty());
        EXPECT_EQ(Screen(), "main_screen");
        if (PostcardEvent* event = Live(kSeaside)) EXPECT_FALSE(event->IsCanShowBanner());
        Quit();
    }
}

TEST_F(PostcardEventTest, AnEventDroppedFromTheConfigurationSaysSoAndComesBackWithItsProgress) {
    MeetTheEvent();
    OpenTheScreen();
    PassTheTutorial();
    WinTheNextLevel();
    BackToTheScreen();
    ASSERT_NE(Live(kSeaside), nullptr);
    const uint32_t won = Live(kSeaside)->Progress().ProgressData().completedLevelGlobalCounter;
    ASSERT_EQ(won, 1u);
    Sent();
    // Three days back the back end does not offer this run yet.
    LaunchAt(DateTime::From(2026, 12, 25, 10));
    Do("wait 8");
    std::vector<std::string> states;
    for (const Json& params : Of(Sent(), "lo_state", kSeaside)) states.push_back(params["state"]);
    EXPECT_THAT(states, testing::Contains("disappeared"));

    LaunchAt(DateTime::From(2026, 12, 28, 14));
    Do("wait 8");
    ASSERT_NE(Live(kSeaside), nullptr);
    EXPECT_EQ(Live(kSeaside)->Progress().ProgressData().completedLevelGlobalCounter, won);
    EXPECT_TRUE(Of(Sent(), "lo_start", kSeaside).empty());
}

TEST_F(PostcardEventTest, AStageOfTwelveLevelsIsReportedAndTheEventShowsNoBanner) {
    ServeStages(kLevelsPackage, {{12}, {4}});
    MeetTheEvent();
    Do("wait 3");
    const std::map<std::string, std::vector<Json>> sent = Sent();
    std::vector<std::string> messages;
    for (const Json& params : Of(sent, "lo_validation_error", kSeaside)) messages.push_back(params["message"]);
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("stage[0]-wrong-levels-count")))
        << testing::PrintToString(messages);
    EXPECT_TRUE(Of(sent, "lo_start", kSeaside).empty());
    EXPECT_FALSE(Item("/PostcardEventUiBanner").has_value());
}

TEST_F(PostcardEventTest, APlayerOfASegmentWithoutItsOwnBalancePlaysTheFirstSegments) {
    // One won level puts the player in segment 3, for which the package has no balance.
    // The segment is chosen when the event is first met: the install never reaches the back end.
    options.host.configFile = Folder() / "config.json";
    std::ofstream(options.host.configFile) << R"({"segmentation": {"levels_thresholds": "1, 1, 1"}})";
    options.host.offline = true;
    Install();
    Do("start");
    Do("solve");
    Do("until win_screen");
    Do("wait 5");
    options.host.offline = false;
    LaunchAt(DateTime::From(2026, 12, 28, 10));
    Do("wait 8");
    UntilMainMenu();
    const std::map<std::string, std::vector<Json>> sent = Sent();
    // The segment's own balance is reported missing, and the event runs on the first segment's.
    const std::vector<Json> errors = Of(sent, "lo_validation_error", kSeaside);
    ASSERT_EQ(errors.size(), 1u) << Json(errors).dump();
    EXPECT_EQ(errors[0]["message"], "balance bytes are null. path: postcard_balance_3");
    const std::vector<Json> starts = Of(sent, "lo_start", kSeaside);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["segment_id"], 0);
    ASSERT_NE(Live(kSeaside), nullptr);
    EXPECT_EQ(Live(kSeaside)->Progress().EventData().stagesCount, 6u);
}

TEST_F(PostcardEventTest, AnEventWhoseProgressIsLostStartsAgainButNeverCreditsAWonStageTwice) {
    MeetAStageOfOneTilePayingAHintAndFortyCoins();
    const int hints = Do("state")["inventory"]["BoosterHint"];
    Sent();
    WinTheOnlyTile();
    ASSERT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 1);
    ASSERT_EQ(EventCredits(Sent()), std::pair(1, 40));
    Quit();

    ASSERT_GT(DeleteCopies(kModule, "progresses/" + std::to_string(kSeaside)), 0);
    LaunchAt(DateTime::From(2026, 12, 28, 11));
    Do("wait 8");
    UntilMainMenu();
    OpenTheScreen();
    Do("wait 2");
    if (Screen() == "g_event_tutorial") PassTheTutorial();
    ASSERT_NE(Live(kSeaside), nullptr);
    EXPECT_EQ(Live(kSeaside)->Progress().CurrentStageIndex(), 0u) << "the lost progress starts again";
    Sent();
    WinTheOnlyTile();
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 1) << "the stage's award is held: nothing again";
    EXPECT_EQ(EventCredits(Sent()), std::pair(0, 0));

    // The stage not won before pays as ever, past the award's page that the screen plays back.
    BackToTheScreen();
    for (int tenth = 0; tenth < 80 && Screen() != "g_event_reward"; ++tenth) Do("wait 0.1");
    for (int page = 0; page < 6 && Screen() == "g_event_reward"; ++page) {
        Tap("/Card/Button");
        Do("wait 1");
    }
    WinTheOnlyTile();
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 2);
}

TEST_F(PostcardEventTest, AStageWonWhileNothingIsSavedPaysWhenItIsWonAgainAfterARestart) {
    MeetAStageOfOneTilePayingAHintAndFortyCoins();
    const Json before = Do("state")["inventory"];
    std::optional<FileFault> readOnly(std::in_place, ReadOnlySaves());
    Sent();
    WinTheOnlyTile();
    EXPECT_EQ(EventCredits(Sent()), std::pair(1, 40));
    Kill(readOnly);

    LaunchAt(DateTime::From(2026, 12, 28, 11));
    Do("wait 8");
    UntilMainMenu();
    EXPECT_EQ(Do("state")["inventory"], before);
    OpenTheScreen();
    Do("wait 2");
    if (Screen() == "g_event_tutorial") PassTheTutorial();
    Sent();
    WinTheOnlyTile();
    EXPECT_EQ(EventCredits(Sent()), std::pair(1, 40)) << "the award is held, but its stage was never paid here";
}

TEST_F(PostcardEventTest, AStagesCoinsReachTheWalletsWhenItsRewardIsCollectedNeverBefore) {
    installedLevels = 13;  // far enough for the win screen to show the coins
    MeetAStageOfOneTilePayingAHintAndFortyCoins();
    const auto wallets = [this] {
        std::vector<std::string> texts;
        for (const Json& item : FindItems("CoinsWalletController/Amount")) texts.push_back(item.value("text", ""));
        return texts;
    };
    WinTheOnlyTile();
    for (int second = 0; second < 10 && Do("state")["ready"] != true; ++second) Do("wait 1");
    Do("wait 3");
    const int coins = Do("state")["inventory"]["Coins"];
    const std::string without = localization::FormatNumber(coins - 40);
    const std::string with = localization::FormatNumber(coins);
    EXPECT_THAT(wallets(), ElementsAre(without)) << "credited at the win, the card's coins wait for their popup";

    BackToTheScreen();
    Do("until g_event_reward 10");
    for (int page = 0; page < 6 && Screen() == "g_event_reward"; ++page) {
        EXPECT_THAT(wallets(), testing::Not(testing::Contains(with)));
        Tap("/Card/Button");
        Do("wait 0.5");
    }
    // Collect brings them: they fly into a wallet that counts up to the whole.
    ASSERT_EQ(Screen(), "currency_add_screen");
    EXPECT_THAT(wallets(), testing::Contains(without));
    Do("wait 3");
    EXPECT_THAT(wallets(), testing::Contains(with));
    Do("until ge_screen 5");
    EXPECT_EQ(Do("state")["inventory"]["Coins"], coins) << "shown, not paid again";
}

TEST_F(PostcardEventTest, FinishingAStagePlaysItsRewardAndOpensTheAwardPageFirstEvenAfterARestart) {
    ServeStages(kLevelsPackage, {{9}, {1}});
    MeetTheEvent();
    OpenTheScreen();
    PassTheTutorial();
    Sent();
    const int hints = Do("state")["inventory"]["BoosterHint"];
    // What the event reports over the whole run.
    std::map<std::string, std::vector<Json>> all;
    const auto collect = [&] {
        for (auto& [name, events] : Sent()) all[name].insert(all[name].end(), events.begin(), events.end());
    };
    for (int level = 0; level < 9; ++level) {
        SCOPED_TRACE(level);
        WinTheNextLevel();
        const std::map<std::string, std::vector<Json>> sent = Sent();
        for (const auto& [name, events] : sent) all[name].insert(all[name].end(), events.begin(), events.end());
        const std::vector<Json> starts = Of(sent, "lo_level_start", kSeaside);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0]["stage"], 1);
        // Tile 4, the middle of the nine.
        if (level == 4) EXPECT_EQ(starts[0]["loc"], "2, 2");
        if (level < 8) BackToTheScreen();
    }

    // The last win is carried over a restart before the screen plays it back.
    LaunchAt(DateTime::UtcNow().AddSeconds(60));
    Do("wait 8");
    UntilMainMenu();
    collect();
    OpenTheScreen();
    postcard::PostcardEventScreenVc* screen = TheScreen();
    ASSERT_NE(screen, nullptr);
    const float delay = PostcardController::Instance()->PostcardWinDelay();
    bool particles = false;
    bool sheen = false;
    double waited = 0;
    for (; waited < delay + 1.6 + 2 + 1 && Screen() == "ge_screen"; waited += 0.1) {
        Do("wait 0.1");
        for (const Node* root : Scenes::Roots()) {
            if (const auto* maker = root->GetComponentInChildren<postcard::PostcardParticleMaker>(true))
                particles |= maker->IsRendering();
        }
        sheen |= screen->GetNode()->Find("BlickAnimation") != nullptr || !FindItems("BlickAnimation").empty();
    }
    EXPECT_TRUE(particles);
    EXPECT_TRUE(sheen);
    EXPECT_NEAR(waited, delay + 1.6 + 2, 0.35) << "the reward follows the win animation and its hold";
    Do("until g_event_reward 5");
    collect();
    const std::vector<Json> finishes = Of(all, "lo_stage_finish", kSeaside);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0]["stage"], 0);
    EXPECT_EQ(Of(all, "lo_reward_claim", kSeaside).size(), 1u);
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 1) << "the stage's hint, once";
    std::vector<std::string> texts;
    for (const Json& item : Json(Do("ui")["items"])) {
        if (item["path"].get<std::string>().find("Reward") != std::string::npos)
            texts.push_back(item.value("text", ""));
    }
    EXPECT_THAT(texts, testing::Contains("A new postcard for your collection"))
        << "the award's page comes first: " << testing::PrintToString(texts);

    // Past the pages the row moves on to the next card.
    for (int page = 0; page < 6 && Screen() == "g_event_reward"; ++page) {
        Tap("/Card/Button");
        Do("wait 1");
    }
    Do("until ge_screen");
    Do("wait 1");
    ASSERT_NE(TheScreen(), nullptr);
    EXPECT_EQ(TheScreen()->Viewer()->SelectedSlideIndex(), 1);

    // The last stage's card keeps its counter full once the event is won.
    WinTheNextLevel();
    BackToTheScreen();
    Do("wait 8");
    for (int page = 0; page < 6 && Screen() == "g_event_reward"; ++page) {
        Tap("/Card/Button");
        Do("wait 1");
    }
    std::vector<std::string> counters;
    for (const Json& item : FindItems("PostcardStageView/Counter/Text")) counters.push_back(item["text"]);
    EXPECT_THAT(counters, testing::Contains("1/1")) << testing::PrintToString(counters);
    collect();
    LaunchAt(DateTime::UtcNow().AddSeconds(60));
    Do("wait 8");
    UntilMainMenu();
    collect();
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 2) << "no reward twice";
    EXPECT_EQ(Of(all, "lo_reward_claim", kSeaside).size(), 2u);
}

/// The keys mode: the alpine postcard of the week from 4 January, its tiles at 4 keys each.
class PostcardKeysTest : public PostcardEventTest {
protected:
    static constexpr uint32_t kPrice = 4;

    void MeetWithKeys(uint32_t keys) {
        ServeStages(kAlpineLevelsPackage, {{4, kPrice}, {4, kPrice}}, keys);
        MeetTheEvent(DateTime::From(2027, 1, 4, 10));
    }

    static uint32_t Keys() { return Live(kAlpine)->Progress().Currency().CurrentBalance(); }

    static int CompleteTiles() {
        int complete = 0;
        for (const auto& level : Live(kAlpine)->Progress().ProgressData().levelsProgress)
            complete += level.state == postcard::PostcardLevelState::Complete;
        return complete;
    }

    /// The "action" of every "lo_screen_action" of the event's screen sent since the last call.
    std::vector<std::string> ScreenActions() {
        std::vector<std::string> actions;
        for (const Json& params : Of(Sent(), "lo_screen_action", kAlpine)) {
            if (params["type"] == "ge_screen" || params["type"] == "g_event_need_more_currency")
                actions.push_back(params["action"]);
        }
        return actions;
    }
};

TEST_F(PostcardKeysTest, TheKeysAtHandOpenWhatTheyPayForByThemselvesButNeverASingleTile) {
    struct Case {
        uint32_t keys;
        int opened;
        uint32_t left;
    };
    for (const Case& each : {Case{10, 2, 2}, Case{5, 0, 5}}) {
        SCOPED_TRACE(each.keys);
        std::filesystem::remove_all(options.host.dataFolder);
        MeetWithKeys(each.keys);
        std::vector<Json> got = Of(Sent(), "lo_currency_got", kAlpine);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0]["source"], "initial");
        EXPECT_EQ(got[0]["value"], each.keys);
        OpenTheScreen();
        PassTheTutorial();
        Do("wait 6");
        EXPECT_EQ(CompleteTiles(), each.opened);
        EXPECT_EQ(Keys(), each.left);
        if (each.opened == 0) {
            std::vector<std::string> texts;
            for (const Json& item : FindItems("ButtonRoot/PostcardPlayButton")) texts.push_back(item.value("text", ""));
            EXPECT_THAT(texts, testing::Contains("4")) << "the next tile's price";
        }
        Quit();
    }
}

TEST_F(PostcardKeysTest, TooFewKeysAskForMoreWithoutSpendingAndItsPlayStartsACoreLevelThatEarnsKeys) {
    MeetWithKeys(2);
    OpenTheScreen();
    PassTheTutorial();
    Do("wait 2");
    ScreenActions();
    Tap("ButtonRoot/PostcardPlayButton");
    Do("until g_event_need_more_currency");
    EXPECT_THAT(ScreenActions(), testing::Contains("g_event_get_more_moves"));
    EXPECT_EQ(Keys(), 2u);
    EXPECT_EQ(CompleteTiles(), 0);
    const std::optional<Json> card = Item("/Card");
    ASSERT_TRUE(card.has_value());
    EXPECT_FLOAT_EQ(RectOf(*card).width, 327);

    Do("back");
    Do("until ge_screen");
    EXPECT_THAT(ScreenActions(), testing::Contains("cancel"));
    Tap("ButtonRoot/PostcardPlayButton");
    Do("until g_event_need_more_currency");
    Tap("/Card/Button");
    Do("until game_screen");
    EXPECT_THAT(ScreenActions(), testing::Contains("play"));

    // A core win earns keys.
    Do("solve");
    Do("until win_screen");
    Do("wait 5");
    const std::vector<Json> got = Of(Sent(), "lo_currency_got", kAlpine);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["source"], "0");
    EXPECT_EQ(Keys(), 2u + got[0]["value"].get<uint32_t>());
}

TEST_F(PostcardKeysTest, TheKeysOfACoreWinComeOnceWithoutAVideoToDoubleThem) {
    ServeStages(kAlpineLevelsPackage, {{4, 40}, {4, 40}}, 2, 7);
    MeetTheEvent(DateTime::From(2027, 1, 4, 10));
    Sent();

    // The game's win screen offers no video for the keys: they come as they were won.
    Do("start");
    Do("solve");
    Do("until win_screen");
    bool offered = false;
    for (int tenth = 0; tenth < 80; ++tenth) {
        offered |= Item("/Boost").has_value();
        Do("wait 0.1");
    }
    EXPECT_FALSE(offered);
    LeaveTheWinScreen();
    std::vector<Json> got = Of(Sent(), "lo_currency_got", kAlpine);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["value"], 7);
    EXPECT_EQ(Keys(), 2u + 7);
}

TEST_F(PostcardKeysTest, TheWinScreenWidgetShowsTheStageAndItsShareAndLeadsToTheScreenAndBack) {
    // Four keys open the one-tile first card and three tiles of the second by themselves.
    ServeStages(kAlpineLevelsPackage, {{1, 1}, {9, 1}, {4, 1}, {4, 1}, {4, 1}}, 4);
    MeetTheEvent(DateTime::From(2027, 1, 4, 10));
    OpenTheScreen();
    PassTheTutorial();
    for (int second = 0; second < 20 && Screen() != "g_event_reward"; ++second) Do("wait 1");
    for (int page = 0; page < 6 && Screen() == "g_event_reward"; ++page) {
        Tap("/Card/Button");
        Do("wait 1");
    }
    Do("until ge_screen");
    Do("wait 8");
    ASSERT_EQ(Live(kAlpine)->Progress().CurrentStageIndex(), 1u);
    ASSERT_EQ(Live(kAlpine)->Progress().CurrentStageCompletedCounter(), 3u);
    Do("back");
    UntilMainMenu();

    // Six levels in, the win screen also shows the next board mechanic's progress.
    Do("progress 6");
    Do("start");
    Do("solve");
    Do("until win_screen");
    Do("wait 8");
    const postcard::PostcardWinScreenWidgetProgress* bar = nullptr;
    for (const Node* root : Scenes::Roots()) {
        if (!bar) bar = root->GetComponentInChildren<postcard::PostcardWinScreenWidgetProgress>();
    }
    ASSERT_NE(bar, nullptr) << "no postcard widget on the win screen";
    EXPECT_EQ(bar->Title(), "Postcard 2 of 5");
    EXPECT_EQ(bar->Text(), "3 of 9 tiles");
    EXPECT_NEAR(bar->FillShare(), 1.0f / 3, 0.01f);
    // Beside the bar, the card that it counts.
    const postcard::PostcardWinScreenWidgetContent* widget = nullptr;
    for (const Node* root : Scenes::Roots()) {
        if (!widget) widget = root->GetComponentInChildren<postcard::PostcardWinScreenWidgetContent>();
    }
    ASSERT_TRUE(widget && widget->Picture());
    const SpritePtr second = Live(kAlpine)->GetCustomAward(1);
    ASSERT_TRUE(second);
    EXPECT_NE(second, Live(kAlpine)->GetCustomAward(0));
    EXPECT_EQ(widget->Picture()->GetSprite(), second);

    // It stands below the mechanic's widget and the coins'.
    const auto top = [&](const std::string& widget) {
        const std::vector<Json> found = FindItems(widget);
        return found.empty() ? NAN : RectOf(found[0]).y;
    };
    const float mechanic = top("MechanicProgressWidgetController_");
    const float coins = top("CoinsProgressWidgetController_");
    ASSERT_FALSE(std::isnan(mechanic)) << "no mechanic widget";
    EXPECT_LT(mechanic, coins);
    EXPECT_GT(top("PostcardBaseWidgetController_[1000.107."), coins);

    std::optional<Json> button;
    for (const Json& item : FindItems("/ContentParent/Card/Header/QuilWidgetButton")) {
        if (item["path"].get<std::string>().find("[1000.107.") != std::string::npos) button = item;
    }
    ASSERT_TRUE(button.has_value());
    // Its coloured panel stands inside the card, as the other cards' contents do: apart from the header's button and
    // clear of the card's sides and bottom.
    const auto ours = [&](const std::string& pathEnd) {
        std::optional<Json> found;
        for (const Json& item : FindItems("PostcardBaseWidgetController_[1000.107.")) {
            if (!found && item["path"].get<std::string>().ends_with(pathEnd)) found = item;
        }
        return found;
    };
    const std::optional<Json> card = ours("/ContentParent/Card/Backing");
    // The first of the content's backgrounds, which is the panel's.
    const std::optional<Json> panel = ours("Background");
    ASSERT_TRUE(card && panel);
    const Rect outer = RectOf(*card);
    const Rect inner = RectOf(*panel);
    EXPECT_GE(inner.y, RectOf(*button).Max().y + 2);
    EXPECT_GE(inner.x, outer.x + 8);
    EXPECT_LE(inner.Max().x, outer.Max().x - 8);
    EXPECT_LE(inner.Max().y, outer.Max().y - 8);
    for (int second = 0; second < 10 && Do("state")["ready"] != true; ++second) Do("wait 1");
    TapRect(RectOf(*button));
    Do("until ge_screen");
    Do("wait 3");
    Do("back");
    Do("until win_screen");
}

}  // namespace
}  // namespace veltrix::test
