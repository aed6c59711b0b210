#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "core/container/ContainerExceptions.h"
#include "core/container/ProjectContext.h"
#include "core/data/IDataProvider.h"
#include "core/json/JsonProvider.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/NativeModule.h"
#include "driver/Windows.h"
#include "engine/host/Host.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "game_services/scenes/SceneHelper.h"
#include "liveops/banners/carousel/QuilBannerHolder.h"
#include "net/asset_service/ResourcesProvider.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/menu/main/MainMenuWindowController.h"
#include "screens/menu/options/OptionsWindowController.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "screens/win/rate_us/RateUsController.h"
#include "server/LocalServer.h"
#include "storage/LocalStorage.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {
namespace {

using namespace screens;
using core::ProjectContext;
using game_services::RateEventType;
using game_services::RateUsPlacement;
using kit::TabBarButtonType;
using testing::ElementsAre;
using testing::IsEmpty;

class MainMenuTest : public GameTest {
protected:
    void ExpectTheBannersTitlesAndPlaysMatch(bool withEvents);

    /// The visible item with that string key or end of its path, the last in the tree; null for none.
    Json Find(const std::string& name) {
        const Json ui = Do("ui");
        Json found;
        for (const Json& item : ui["items"]) {
            if (item.value("key", Json()) == name || item["path"].get<std::string>().ends_with("/" + name))
                found = item;
        }
        return found;
    }

    /// As slowly as a hand does, and waits for what follows.
    void Press(const std::string& name) {
        const Json item = Find(name);
        ASSERT_FALSE(item.is_null()) << name;
        const auto rect = item["rect"].get<std::array<float, 4>>();
        Do(fmt::format("hold {} {} 0.3", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
        Do("wait 1");
    }

    std::string Screen() { return Do("state")["screen"]; }

    /// Six hours on, the free coins are due, and the menu shown again points at them.
    void LaunchUntilFreeCoins() {
        Launch();
        Do("progress 4");
        Do("skip 22000");
        Do("wait 2");
        Press("kit_tab_store");
        Press("kit_tab_main");
        Do("wait 2");
    }

    /// One parameter of each such event since the last call.
    std::vector<std::string> Sent(const std::string& event, const std::string& parameter) {
        const Json answer = Do("events");
        std::vector<std::string> values;
        for (const Json& sent : answer["events"]) {
            if (sent["name"] == event) values.push_back(sent["params"].at(parameter));
        }
        return values;
    }

    int SolvedArrows() {
        const Json board = Do("board");
        return std::ranges::count_if(board["arrows"], [](const Json& arrow) { return arrow["state"] == "Solved"; });
    }
};

TEST_F(MainMenuTest, ASavedLevelIsContinuedOrRestartedAfterAQuestion) {
    Do("progress 2");
    EXPECT_EQ(Find("game_screen_level_nr")["text"], "Level 3");
    EXPECT_TRUE(Find("main_screen_button_restart_game").is_null());
    Do("start");
    Do("solve 1");
    Do("wait 2");

    Launch();
    Do("until splash_window");
    Do("until main_screen");
    Do("events");
    Press("main_screen_button_restart_game");
    EXPECT_EQ(Screen(), "are_you_sure");
    Press("noads_cancel_button");
    Press("main_screen_button_restart_game");
    Do("back");
    Do("until main_screen");
    Do("start");
    EXPECT_EQ(SolvedArrows(), 1);
    EXPECT_THAT(Sent("g_screen_action", "action"),
                ElementsAre("restart_game", "cancel", "restart_game", "continue_game"));

    Launch();
    Do("until main_screen");
    Press("main_screen_button_restart_game");
    Press("main_screen_button_restart_game");
    Do("until game_screen");
    EXPECT_EQ(SolvedArrows(), 0);
}

TEST_F(MainMenuTest, TheFreeCoinsTooltipLeavesTheStartButtonClearOnASmallPhone) {
    options.host.size = {320, 568};
    options.host.language = "ru";
    // A summer day, when no holiday's greeting stands over the menu, so that the tooltip is what shows there.
    options.date = DateTime::From(2026, 7, 14, 12);
    // The menu tells of them in two lines.
    LaunchUntilFreeCoins();
    const auto bubble = Find("Bubble");
    ASSERT_FALSE(bubble.is_null()) << "no tooltip";
    const auto tooltip = bubble["rect"].get<std::array<float, 4>>();
    const Json button = Find("Start");
    ASSERT_FALSE(button.is_null());
    const auto start = button["rect"].get<std::array<float, 4>>();
    // A grid step apart, below and above, so that nothing seems to touch.
    constexpr float kApart = 7.5f;
    EXPECT_GE(tooltip[1], start[1] + start[3] + kApart);
    int captions = 0;
    for (const Json& item : FindItems("/MainMenuOffersController/")) {
        if (item["text"].get<std::string>().empty()) continue;
        ++captions;
        const auto caption = item["rect"].get<std::array<float, 4>>();
        EXPECT_LE(caption[1] + caption[3] + kApart, start[1]) << item["path"];
    }
    EXPECT_GE(captions, 2);
}

// Back from a level left midway, the restart row stands under the start button, lower than the button alone. On the
// smallest phone the offers under the banners leave no room to lift both clear of the bubble: the bubble gives way
// there, and nothing of the offers, the buttons or the bubble lies over another.
TEST_F(MainMenuTest, TheFreeCoinsTooltipLeavesTheRestartRowClear) {
    const struct {
        Vec2Int size;
        const char* language;
        bool bubbleShows;
    } cases[] = {{{320, 568}, "fr", false}, {{390, 844}, "fr", true}, {{320, 568}, "ru", false},
                 {{390, 844}, "ru", true},  {{390, 844}, "de", true}, {{1180, 820}, "fr", true}};
    options.date = DateTime::From(2026, 7, 14, 12);
    for (const auto& [size, language, bubbleShows] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << language);
        options.host.size = size;
        options.host.language = language;
        options.host.dataFolder = Folder() / fmt::format("{}x{}-{}", language, size.x, size.y);
        Launch();
        Do("progress 4");
        Do("start");
        Do("solve 1");
        Do("wait 2");
        Launch();
        Do("until main_screen");
        Do("skip 22000");
        Do("wait 2");
        Press("kit_tab_store");
        Press("kit_tab_main");
        Do("wait 2");
        const Json row = Find("Restart");
        ASSERT_FALSE(row.is_null()) << "no restart row";
        const auto start = Find("Start")["rect"].get<std::array<float, 4>>();
        int captions = 0;
        for (const Json& item : FindItems("/MainMenuOffersController/")) {
            if (item["text"].get<std::string>().empty()) continue;
            ++captions;
            const auto caption = item["rect"].get<std::array<float, 4>>();
            const bool apart = caption[1] + caption[3] + 7.5f <= start[1] || caption[0] >= start[0] + start[2] ||
                               caption[0] + caption[2] <= start[0];
            EXPECT_TRUE(apart) << item["path"] << " over the start button " << Find("Start")["rect"].dump();
        }
        EXPECT_GE(captions, 2);
        const Json bubble = Find("Bubble");
        ASSERT_EQ(!bubble.is_null(), bubbleShows);
        if (bubble.is_null()) continue;
        const auto tooltip = bubble["rect"].get<std::array<float, 4>>();
        const auto restart = row["rect"].get<std::array<float, 4>>();
        const bool apart = tooltip[1] >= restart[1] + restart[3] + 7.5f || tooltip[0] >= restart[0] + restart[2] ||
                           tooltip[0] + tooltip[2] <= restart[0];
        EXPECT_TRUE(apart) << fmt::format("bubble {} over restart row {}", bubble["rect"].dump(), row["rect"].dump());
    }
}

// A launch popup greys the whole menu, the tab bar and the free coins' bubble alike: the bubble is drawn before the
// popup's dimmer. Read from the drawn screen as well as from the drawing order, since the player sees pixels: the
// bubble's white text comes out no brighter than the tab bar's white, and its green is greyed too.
TEST_F(MainMenuTest, TheFreeCoinsTooltipLiesUnderALaunchPopupsDimmer) {
    const auto noon = [](int year, int month, int day) { return DateTime::From(year, month, day, 12); };
    const struct {
        const char* language;
        Vec2Int size;
        int levels;
        DateTime first;
        DateTime launch;
        const char* popup;
    } cases[] = {
        // The winter festival ended since, and its popup says so over the menu.
        {"es", {390, 844}, 4, noon(2027, 1, 9), noon(2027, 1, 11), "events_finish_common"},
        {"fr", {390, 844}, 10, noon(2027, 1, 8), noon(2027, 1, 11), "events_finish_common"},
        {"es", {1180, 820}, 10, noon(2027, 1, 8), noon(2027, 1, 11), "events_finish_common"},
        // A festival begins, and its promo greets the player.
        {"fr", {390, 844}, 10, noon(2026, 12, 20), noon(2026, 12, 24), "g_promo_popup"},
    };
    options.mode = HostMode::Offscreen;
    for (const auto& [language, size, levels, first, launch, popup] : cases) {
        SCOPED_TRACE(testing::Message() << language << " " << size.x << "x" << size.y << " " << popup);
        options.host.language = language;
        options.host.size = size;
        options.date = first;
        options.host.dataFolder = Folder() / fmt::format("{}x{}-{}", language, size.x, popup);
        Launch();
        Do(fmt::format("progress {}", levels));
        Do("wait 5");
        Quit();
        options.date = launch;
        Launch();
        Do("wait 4");
        ASSERT_EQ(Screen(), popup);

        std::vector<std::string> drawn;
        for (Canvas* canvas : Canvas::Showing()) {
            canvas->ForEachGraphic([&drawn](const PlacedGraphic& placed) {
                const std::string name = placed.graphic->GetNode()->Name();
                if (name == "Dimmer" || name == "Bubble") drawn.push_back(name);
            });
        }
        const auto at = [&drawn](const std::string& name) { return std::ranges::find(drawn, name) - drawn.begin(); };
        ASSERT_THAT(drawn, testing::IsSupersetOf({"Dimmer", "Bubble"}));
        EXPECT_LT(at("Bubble"), at("Dimmer"));

        const Bitmap screen = GetDriver().GetHost().GetGraphics().Capture();
        const float scale = static_cast<float>(screen.width) / static_cast<float>(size.x);
        // The brightest pixel inside an item's rectangle.
        const auto brightest = [&](const Json& item) {
            const auto rect = item["rect"].get<std::array<float, 4>>();
            int most = 0;
            Color32 found;
            for (int y = CeilToInt(rect[1] * scale); y < FloorToInt((rect[1] + rect[3]) * scale); ++y) {
                for (int x = CeilToInt(rect[0] * scale); x < FloorToInt((rect[0] + rect[2]) * scale); ++x) {
                    const Color32 pixel = screen.At(x, y);
                    if (pixel.r + pixel.g + pixel.b > most) {
                        most = pixel.r + pixel.g + pixel.b;
                        found = pixel;
                    }
                }
            }
            return found;
        };
        const Json bubble = Find("Bubble");
        const Json tab = Find("TabBarInAppController/Me");
        ASSERT_FALSE(bubble.is_null() || tab.is_null());
        const Color32 text = brightest(bubble);
        const Color32 greyedWhite = brightest(tab);
        EXPECT_LT(greyedWhite.r + greyedWhite.g + greyedWhite.b, 3 * 200) << "the tab bar is not greyed";
        EXPECT_LE(text.r + text.g + text.b, greyedWhite.r + greyedWhite.g + greyedWhite.b + 6) << "bright text";
        const auto body = bubble["rect"].get<std::array<float, 4>>();
        // Beside the text, in the bubble's padding.
        const Color32 green = screen.At(RoundToInt((body[0] + 4) * scale), RoundToInt((body[1] + body[3] / 2) * scale));
        EXPECT_LT(green.g, 120) << "bright green";
        Quit();
    }
}

// The tab bar lays its tabs out anew for each shape, and the bubble must go with its tab.
TEST_F(MainMenuTest, TheFreeCoinsTooltipStaysWholeOverItsTabWhenTheWindowChangesShape) {
    const struct {
        Vec2Int launch;
        std::vector<Vec2Int> shapes;
    } cases[] = {
        {{1180, 820}, {{1180, 820}, {600, 1000}, {320, 568}, {1000, 700}}},
        {{390, 844}, {{390, 844}, {1100, 700}, {600, 1000}, {320, 568}}},
    };
    options.host.language = "de";
    options.date = DateTime::From(2026, 7, 14, 12);
    for (const auto& [launch, shapes] : cases) {
        options.host.size = launch;
        LaunchUntilFreeCoins();
        for (const Vec2Int& shape : shapes) {
            SCOPED_TRACE(testing::Message() << launch.x << "x" << launch.y << " in " << shape.x << "x" << shape.y);
            GetDriver().GetHost().Resize(shape);
            Do("wait 2");
            const Json bubble = Find("Bubble");
            const Json arrow = Find("Triangle");
            const Json tab = Find("kit_tab_store");
            ASSERT_FALSE(bubble.is_null() || arrow.is_null() || tab.is_null());
            const auto body = bubble["rect"].get<std::array<float, 4>>();
            EXPECT_GE(body[0], 0);
            EXPECT_LE(body[0] + body[2], bubble["clip"][2].get<float>());
            const auto button = tab["rect"].get<std::array<float, 4>>();
            EXPECT_LE(body[1] + body[3], button[1]) << "over the tab's name";
            const auto tip = arrow["rect"].get<std::array<float, 4>>();
            EXPECT_GE(tip[0] + tip[2] / 2, button[0]);
            EXPECT_LE(tip[0] + tip[2] / 2, button[0] + button[2]);
        }
        Quit();
    }
}

// The floating offers stand at the menu's sides, their captions in the longest languages included: on a small phone
// no nearer the screen's edge than the tiles, on a wide tablet within the column that the tabs keep, also once a
// tablet held upright is turned.
TEST_F(MainMenuTest, TheFloatingOffersKeepToTheMenusColumn) {
    const struct {
        Vec2Int size;
        const char* language;
        std::optional<Vec2Int> launch;
    } cases[] = {{{320, 568}, "ru"}, {{390, 844}, "de"}, {{1180, 820}, "es"}, {{1180, 820}, "en", Vec2Int{820, 1180}}};
    for (const auto& [size, language, launch] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << language);
        options.host.size = launch.value_or(size);
        options.host.language = language;
        Launch();
        Do("progress 25");
        Do("wait 3");
        if (launch) {
            GetDriver().GetHost().Resize(size);
            Do("wait 2");
        }
        float left = 12;
        float right = static_cast<float>(size.x) - 12;
        if (size.x > 1000) {
            left = Find("TabBarInAppController/CustomButton1")["rect"][0];
            const auto me = Find("TabBarInAppController/Me")["rect"].get<std::array<float, 4>>();
            right = me[0] + me[2];
        }
        int captions = 0;
        for (const Json& item : FindItems("/MainMenuOffersController/")) {
            if (item["text"].get<std::string>().empty()) continue;
            ++captions;
            const auto rect = item["rect"].get<std::array<float, 4>>();
            EXPECT_GE(rect[0], left - 0.5f) << item["path"];
            EXPECT_LE(rect[0] + rect[2], right + 0.5f) << item["path"];
        }
        EXPECT_GE(captions, 2);
        Quit();
    }
}

// The layout follows the window both ways: a phone's menu shown again in a window widened for a while over a level,
// then narrowed again, shows its logo and its start button where they stood at launch, also once the tabs are
// switched.
TEST_F(MainMenuTest, TheLogoComesBackWhenTheWindowReturnsToAPhonesShape) {
    options.host.size = {390, 844};
    options.host.language = "en";
    Launch();
    Do("progress 25");
    Do("wait 3");
    // Where each stands, to the point; a missing one is far off.
    const auto place = [this](const std::string& name) {
        const Json item = Find(name);
        return item.is_null() ? std::array<float, 4>{-1e6f} : item["rect"].get<std::array<float, 4>>();
    };
    const auto expectAt = [&](const std::array<float, 4>& at, const std::string& name) {
        const auto now = place(name);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(now[i], at[i], 0.5f) << name << " [" << i << "]";
    };
    const auto logo = place("LogoText");
    const auto start = place("main_screen_button_new_game");
    ASSERT_GE(logo[1], 0) << "at launch";
    ASSERT_GE(start[1], 0) << "at launch";
    Do("start");
    Do("solve");
    Do("until win_screen");
    GetDriver().GetHost().Resize({600, 700});
    Do("wait 2");
    Do("progress 26");
    Do("wait 3");
    GetDriver().GetHost().Resize({390, 844});
    Do("wait 2");
    expectAt(logo, "LogoText");
    expectAt(start, "main_screen_button_new_game");
    Press("kit_tab_store");
    Press("kit_tab_main");
    Do("wait 2");
    SCOPED_TRACE("after the tabs");
    expectAt(logo, "LogoText");
    expectAt(start, "main_screen_button_new_game");
    Quit();
}

// The carousel rests with whole banners, on a phone and on a tablet either way, and on a phone whose window is
// widened: none is cut at either edge.
TEST_F(MainMenuTest, TheCarouselRestsWithWholeBanners) {
    const struct {
        Vec2Int size;
        int whole;
        std::optional<Vec2Int> launch;
    } cases[] = {
        {{390, 844}, 2}, {{320, 568}, 2}, {{820, 1180}, 3}, {{1180, 820}, 4}, {{600, 700}, 3, Vec2Int{390, 844}}};
    // New Year's Day, with four banners: more than a portrait tablet holds.
    options.date = DateTime::From(2027, 1, 1, 12);
    options.host.language = "es";
    for (const auto& [size, expected, launch] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        options.host.size = launch.value_or(size);
        Launch();
        Do("progress 25");
        // Until the last banner, the tournament's, has come in and the carousel has settled.
        Do("wait 6");
        if (launch) {
            GetDriver().GetHost().Resize(size);
            Do("wait 2");
        }
        int whole = 0;
        for (const Json& item : FindItems("/BannerHolder/Content/")) {
            const std::string path = item["path"];
            if (!path.ends_with("BannerView") && !path.ends_with("UiBanner")) continue;
            const auto rect = item["rect"].get<std::array<float, 4>>();
            const bool inside = rect[0] >= -0.5f && rect[0] + rect[2] <= size.x + 0.5f;
            const bool outside = rect[0] + rect[2] <= 0.5f || rect[0] >= size.x - 0.5f;
            EXPECT_TRUE(inside || outside) << path << " at " << rect[0];
            whole += inside;
        }
        EXPECT_EQ(whole, expected);
        Quit();
    }
}

// The banners stand side by side: each one's title, and its Play, in one size and weight. Early in January the
// postcard, map and festival events add theirs to the daily challenge's and the tournament's.
TEST_F(MainMenuTest, TheBannersTitlesAndPlaysMatch) {
    ExpectTheBannersTitlesAndPlaysMatch(false);
}

TEST_F(MainMenuTest, TheBannersTitlesAndPlaysMatchWithTheJanuaryEvents) {
    ExpectTheBannersTitlesAndPlaysMatch(true);
}

void MainMenuTest::ExpectTheBannersTitlesAndPlaysMatch(bool withEvents) {
    options.host.size = {1180, 820};
    options.host.language = "es";
    if (withEvents) {
        options.date = DateTime::From(2027, 1, 4, 10);
        BringTheRunningEventsLive();
    } else {
        Launch();
    }
    // Also closes whatever the menu raised on its way up.
    Do("progress 25");
    Do("wait 3");
    const Node& menu = *ui::WindowsManager::Current()->GetTop()->GetView();
    const std::vector<banners::QuilBannerHolder*> holders = menu.GetComponentsInChildren<banners::QuilBannerHolder>();
    ASSERT_GE(holders.size(), 3u);
    // Size and font, which is one a weight.
    std::vector<std::pair<float, const void*>> titles;
    std::vector<std::pair<float, const void*>> plays;
    for (const banners::QuilBannerHolder* holder : holders) {
        const std::vector<Label*> labels = holder->GetNode()->GetComponentsInChildren<Label>();
        ASSERT_FALSE(labels.empty());
        // The first text of each is its title.
        titles.emplace_back(labels.front()->FontSize(), labels.front()->Style().font.get());
        for (const Label* label : labels) {
            if (label->Text() == "Jugar") plays.emplace_back(label->FontSize(), label->Style().font.get());
        }
    }
    ASSERT_EQ(plays.size(), holders.size());
    for (size_t i = 1; i < holders.size(); ++i) {
        EXPECT_EQ(titles[i], titles[0]) << i;
        EXPECT_EQ(plays[i], plays[0]) << i;
    }
}

TEST_F(MainMenuTest, BackLeavesForTheBackgroundAndTheMenuIsStillThereAfterwards) {
    Do("progress 2");
    Object listener;
    int requests = 0;
    Application::MinimizeRequested().Subscribe(&listener, [&requests] { ++requests; });
    Do("back");
    EXPECT_EQ(requests, 1);

    Do("background");
    Do("foreground");
    Do("wait 1");
    EXPECT_EQ(Do("state")["stack"][0], "main_screen");
}

// A frame after the menu takes input its popups have their turn; with none to show, it offers its place to another
// game's promotion, once a session, and holds that offer only while it takes input.
TEST_F(MainMenuTest, AMenuWithoutPopupsOffersTheCrossPromotionWhileItTakesInput) {
    Do("progress 2");
    Do("wait 1");
    EXPECT_THAT(Do("native CrossPromo")["calls"], testing::Contains("CrossPromoShow()"));
    const Ref menu = dynamic_cast<MainMenuWindowController*>(driver::Windows(GetDriver()).GetTop());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsReadyForCrossPromo());
    EXPECT_TRUE(menu->IsReadyToShowCrossPromo());

    OptionsWindowController::Present(driver::Windows(GetDriver()));
    Do("until options");
    EXPECT_FALSE(menu->IsReadyToShowCrossPromo());
    Do("back");
    Do("until main_screen");
    Do("wait 1");
    EXPECT_TRUE(menu->IsReadyToShowCrossPromo());
    EXPECT_THAT(Do("native CrossPromo")["calls"], IsEmpty()) << "one attempt a session";
}

TEST_F(MainMenuTest, TabsComeInOrderAndAClickInTheGameLeadsToTheMenu) {
    Do("progress 13");
    auto& tabs = ProjectContext::Require<TabBarHelper>();
    tabs.SetAllowMeTab(true);
    const TabBarButtonTypes buttons = tabs.CreateAllButtons(TabBarButtonType::Statistic);
    EXPECT_THAT(std::vector(buttons.begin(), buttons.begin() + 2),
                ElementsAre(TabBarButtonType::CustomButton1, TabBarButtonType::Main));
    EXPECT_THAT(std::vector(buttons.end() - 2, buttons.end()),
                ElementsAre(TabBarButtonType::Me, TabBarButtonType::Statistic));
    EXPECT_EQ(tabs.CreateAllButtons(TabBarButtonType::Main).back(), TabBarButtonType::Me);
    EXPECT_THROW(tabs.HandleTabBarClick(TabBarButtonType::Meta, nullptr), std::out_of_range);

    Do("start");
    ProjectContext::Require<TabBarHelper>().HandleTabBarClick(TabBarButtonType::Main, nullptr);
    Do("until main_screen");
    EXPECT_EQ(game_services::SceneHelper::CurrentScene(), game_services::ProjectScenes::Menu);
}

/// Refuses a ticket as the real one does before it is initialised.
struct UnreadyHelpDesk : platform::IQuilZendesk {
    using Fields = platform::TicketFields;

    MOCK_METHOD(int32_t, MessagesCount, (), (const, override));
    MOCK_METHOD(void, RequestUnreadMessagesCount, (), (override));
    MOCK_METHOD(void, SetCustomParameter, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, ShowUserTickets, (int32_t), (override));
    MOCK_METHOD(void, ShowHelpCenter, (int32_t), (override));
    MOCK_METHOD(void, StartNewRequest, (int32_t), (override));
    MOCK_METHOD(void, StartNewRequestWithAdditionalKeys, (int32_t, const Fields&), (override));

    void SendTicketWithoutUI(int32_t, const std::string&, const Fields&) override {
        throw core::KNotInitializedException(TypeKey::Of<UnreadyHelpDesk>());
    }
};

class RateUsTest : public MainMenuTest {
protected:
    static RateUsController& RateUs() { return ProjectContext::Require<RateUsController>(); }

    /// The menu, with prompts due at the first and the second win.
    void StartWithMode(int mode, const Json& more = Json::object()) {
        Do("progress 2");
        Json values{{"rate_us_impression", "1,2"}, {"rate_us_days_after_rate", 0}, {"rate_us_custom_ui", mode}};
        values.update(more);
        Do("native Config " + Json{{"values", values}}.dump());
        Do("wait 0.5");
        Do("events");
    }

    bool Win() {
        RateUs().RegisterEvent(RateEventType::Success);
        const bool isShown = RateUs().ShowRateDialog(RateUsPlacement::core);
        Do("wait 1");
        return isShown;
    }

    bool IsStoreDialogUp() { return !Do("state")["overlay"].is_null(); }

    /// The feedback popup opened, and the bottom of its send button.
    void OpenFeedback() {
        Do("progress 2");
        RateUs().OpenFeedbackWindow();
        Do("until rate_us_feedback");
    }
    float SendBottom() {
        const auto rect = Find("rate_us_feedback_send")["rect"].get<std::array<float, 4>>();
        return rect[1] + rect[3];
    }
    static void ShowKeyboard(bool isVisible) {
        desktop::DesktopPlatform::Current()
            .Module("CoreEngineUtils")
            .Configure({{"keyboard", isVisible ? Screen::Height() / 2 : 0}});
        Input::SetTextInputActive(isVisible);
    }
};

TEST_F(RateUsTest, TheNegativeAnswerLeadsToFeedbackWhichFilesATicket) {
    StartWithMode(3);
    ASSERT_TRUE(Win());
    Do("back");
    Do("wait 0.5");
    ASSERT_EQ(Screen(), "rate_us_filtered");
    Press("rate_us_filtered_no");
    ASSERT_EQ(Screen(), "rate_us_feedback");

    Press("rate_us_feedback_send");
    Press("TextBox");
    Do("type Tooمก hard");
    Input::FeedKeyStroke({.key = EditKey::Enter});
    Do("type для меня");
    Do("wait 0.5");
    Press("rate_us_feedback_send");

    EXPECT_EQ(Do("state")["stack"], Json({"main_screen"}));
    EXPECT_EQ(Do("native Zendesk {}")["state"]["tickets"][0]["text"], "Too hard для меня");
    EXPECT_THAT(Sent("rate_us_action", "action"), ElementsAre("1-4 stars", "send"));

    // In this mode only the first prompt is filtered.
    ASSERT_TRUE(Win());
    EXPECT_EQ(Screen(), "main_screen");
    EXPECT_TRUE(IsStoreDialogUp());
}

// The first prompt counts the first impression: mode 3 filters only it, mode 4 all from the second on. The display
// event's type reads the index after it was counted.
TEST_F(RateUsTest, TheFilteredModesChooseByTheImpressionJustCounted) {
    const struct {
        int mode;
        bool isFirstFiltered;
        const char* type;
    } cases[] = {{3, true, "standart"}, {4, false, "filtred"}};
    for (const auto& [mode, isFirstFiltered, type] : cases) {
        Quit();
        std::filesystem::remove_all(options.host.dataFolder);
        StartWithMode(mode);
        ASSERT_TRUE(Win()) << mode;
        EXPECT_EQ(Screen(), isFirstFiltered ? "rate_us_filtered" : "main_screen") << mode;
        EXPECT_EQ(IsStoreDialogUp(), !isFirstFiltered) << mode;
        ASSERT_TRUE(Win()) << mode;
        if (isFirstFiltered) {
            EXPECT_TRUE(IsStoreDialogUp()) << mode;
        } else {
            EXPECT_EQ(Screen(), "rate_us_filtered") << mode;
        }
        EXPECT_THAT(Sent("rate_us_display", "type"), ElementsAre(type, type)) << mode;
    }
}

// Each of them closes the window before anything else comes up; the negative one names the feedback scenario even
// where it leads nowhere.
TEST_F(RateUsTest, TheFilteredWindowsOtherAnswersCloseItFirst) {
    const struct {
        int noButtonMode;
        const char* button;
        const char* action;
        const char* scenario;
        Json overlay;
    } cases[] = {{0, "rate_us_filtered_no", "1-4 stars", "feedback", nullptr},
                 {1, "rate_us_filtered_no", "1-4 stars", "feedback", "help_request"},
                 {2, "Close", "close", "", nullptr}};
    for (const auto& [noButtonMode, button, action, scenario, overlay] : cases) {
        Quit();
        std::filesystem::remove_all(options.host.dataFolder);
        StartWithMode(2, {{"rate_us_no_button_mode", noButtonMode}});
        ASSERT_TRUE(Win()) << noButtonMode;
        ASSERT_EQ(Screen(), "rate_us_filtered");
        Press(button);

        const Json state = Do("state");
        EXPECT_EQ(state["stack"], Json({"main_screen"})) << noButtonMode;
        EXPECT_EQ(state["overlay"], overlay) << noButtonMode;
        std::vector<std::pair<std::string, std::string>> answers;
        const Json events = Do("events");
        for (const Json& sent : events["events"]) {
            if (sent["name"] == "rate_us_action")
                answers.emplace_back(sent["params"]["action"], sent["params"].value("scenario", ""));
        }
        EXPECT_THAT(answers, ElementsAre(std::pair<std::string, std::string>(action, scenario))) << noButtonMode;
    }
}

TEST_F(RateUsTest, AForcedPromptComesInAQuietPeriodAndCountsNoImpression) {
    StartWithMode(0, {{"rate_us_days_after_rate", 7}});
    ASSERT_TRUE(Win());
    EXPECT_FALSE(Win());
    EXPECT_THAT(RateUs().LastFailedReasons(), ElementsAre(RateUsAnalytics::RateFailedReason::days_after_rate));
    EXPECT_TRUE(RateUs().ShowRateDialogForced(RateUsPlacement::core));
    EXPECT_EQ(RateUs().Controller().ActualImpressionIndex(), 1);
    EXPECT_THAT(Sent("rate_us_display", "reason"), ElementsAre("planned", "extended"));
}

TEST_F(RateUsTest, FeedbackIsKeptWhileTheHelpDeskIsNotReady) {
    Do("progress 2");
    using namespace localization;
    UnreadyHelpDesk notStarted;
    RateUsController rateUs({}, []() -> auto& { return ProjectContext::Require<ui::IWindowsManager>(); },
                            {ProjectContext::Require<core::IDataProvider>(),
                             ProjectContext::Require<core::IJsonProvider>(),
                             ProjectContext::Require<platform::IConfigController>(),
                             ProjectContext::Require<platform::IQuilUtils>(),
                             notStarted,
                             ProjectContext::Require<storage::LocalStorage>(),
                             {ProjectContext::Require<net::ResourcesProvider>(),
                              ProjectContext::Require<ILanguageDetector>(), *LocalizationControllerBase::Instance(),
                              *RichFontsControllerBase::Instance(), ProjectContext::Require<CultureInfoConfig>()}},
                            {});
    EXPECT_FALSE(rateUs.ShowRateDialogForced(RateUsPlacement::core));
    rateUs.Initialize();
    rateUs.OpenFeedbackWindow();
    Do("until rate_us_feedback");

    Press("TextBox");
    Do("type Hello");
    Press("rate_us_feedback_send");
    EXPECT_EQ(Find("Area/Text")["text"], "Hello");
    EXPECT_THAT(Sent("rate_us_action", "action"), IsEmpty());
}

TEST_F(RateUsTest, TheFeedbackPopupStandsAboveAKeyboardThatShrinksTheScreenAndComesBackWhenItGoes) {
    OpenFeedback();
    const float centred = SendBottom();

    // On a phone the keyboard and the room that it takes come in the same frame, and nothing holds the layout back.
    ShowKeyboard(true);
    Do("wait 1");
    EXPECT_LT(SendBottom(), centred - 100) << "the popup went back under the keyboard";
    const float raised = SendBottom();
    Do("wait 1");
    EXPECT_EQ(SendBottom(), raised);

    ShowKeyboard(false);
    Do("wait 1");
    EXPECT_EQ(SendBottom(), centred);
}

// On a tablet the keyboard slides in for a while, and the popup waits 15 frames before it moves out of its way.
TEST_F(RateUsTest, OnATabletTheFeedbackPopupWaitsForTheKeyboardToSettle) {
    options.host.size = {820, 1180};
    OpenFeedback();
    const float centred = SendBottom();

    ShowKeyboard(true);
    Do("wait 0.2");
    EXPECT_EQ(SendBottom(), centred) << "12 frames in, the layout is still held";
    Do("wait 0.5");
    EXPECT_LT(SendBottom(), centred - 100);
}

TEST_F(RateUsTest, AYesOpensTheStoreAndEndsThePromptsForGood) {
    for (const auto& [mode, button] : {std::pair(1, "rate_us_yes"), {2, "rate_us_filtered_yes"}}) {
        Quit();
        std::filesystem::remove_all(options.host.dataFolder);
        StartWithMode(mode);
        ASSERT_TRUE(Win());
        Press(button);
        EXPECT_TRUE(IsStoreDialogUp()) << button;

        Launch();
        StartWithMode(mode);
        EXPECT_FALSE(Win()) << button;
        EXPECT_THAT(Sent("rate_us_failed", "reason"), ElementsAre("[no_internet]"));
    }
}

TEST_F(RateUsTest, DownloadedTextsSpeakLanguagesThatTheGameLacks) {
    options.host.language = "pt-BR";
    Do("progress 2");
    const Json events = Do("events");
    EXPECT_EQ(events.dump().find("com.tolvane.rateus"), std::string::npos);
    EXPECT_EQ(RateUs().LocalizationFacade().GetLanguageCode(), "pt") << "current from the download on";

    const auto title = [this] {
        Do("open rate_us");
        Do("until rate_us");
        const Json text = Find("rate_us_title")["text"];
        Press("rate_us_no");
        return text;
    };
    EXPECT_EQ(title(), "Gosta de Veltrix?");
    RateUs().LocalizationFacade().SetPreferredLanguage("it");
    EXPECT_EQ(title(), "Ti piace Veltrix?");

    // Until another script's font has come, the game's texts stand in.
    GetDriver().GetGame().Server()->Content().Publish("u6_rate_us_fonts_arabic", ToBytes("not a bundle"));
    RateUs().LocalizationFacade().SetPreferredLanguage("ar");
    EXPECT_EQ(title(), "Enjoying Veltrix?");
    EXPECT_THAT(Sent("game_handled_exception", "reason"), ElementsAre("read_exception"));
}

}  // namespace
}  // namespace veltrix::test
