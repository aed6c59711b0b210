/*
 * Tests the parts around a menu page: the navigation bar, the tab bar's gift badge, the status
 * bar, templates chosen by theme, a canvas that follows the main camera, and the splash window.
 * Several tests open a small Page window whose status bar settings are template arguments, then
 * raise an event or change the theme and read the result from the bar or from the platform
 * service. Controllers that follow windows or events are bound in the test context before the
 * windows open.
 */
#include <gmock/gmock.h>

#include "engine/base/Problems.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "platform/utils/IQuilUtils.h"
#include "screens/menu/nav_bar/NavBarController.h"
#include "screens/menu/splash/SplashWindowController.h"
#include "screens/menu/status_bar/StatusBarController.h"
#include "screens/menu/status_bar/ThemeUiSceneSettingsProvider.h"
#include "screens/menu/tab_bar/TabBarFreeGiftController.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "screens/store/menu/MainMenuFreeGiftController.h"
#include "support/core/TestContext.h"
#include "support/themes/BuiltInTheme.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/Windows.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"
#include "ui/kit/device/SetupMainCameraToCanvas.h"

namespace veltrix::test {
namespace {

using namespace screens;
using core::StatusBarStyle;
using enum NavBarButtonType;

template <bool HasStatusBar, StatusBarStyle Style = StatusBarStyle::Default>
class Page : public ui::AbstractWindowViewController {
public:
    // Set in the constructor, so the values stand before the window is shown; each pair of
    // arguments is a type of its own and can be opened as a separate window.
    Page() {
        _isStatusBar = HasStatusBar;
        _statusBarStyle = Style;
    }

    static ui::Element Template() {
        return ui::View<Page>([](Page& page) {
            return ui::Box(NavBarController::Template({.buttonsSpacing = 6}).Top().Into(page.navBar));
        });
    }

    std::string ScreenId() const override { return "page"; }

    Ref<NavBarController> navBar;
};

using BarsTest = WindowTest;

TEST_F(BarsTest, TheNavigationBarLinesItsButtonsUpAndKeepsTheTitleCentred) {
    NavBarController& bar = *Open<Page<true>>().navBar;
    const auto xOf = [&bar](NavBarButtonType type) { return bar.FindButton(type)->GetNode()->AnchoredPosition().x; };
    bar.Setup({{LeftArrowBack, Undefined, Home}, {DoneText, Settings, Info}, "common_ok"});
    bar.OnShow();

    // Done is sized by its text, so its width is read here and the other positions are reckoned
    // from it.
    const float done = bar.FindButton(DoneText)->GetNode()->Width();
    EXPECT_GT(done, 44);
    EXPECT_EQ(xOf(LeftArrowBack), 4);
    // Undefined takes no room: Home comes straight after the arrow at 4 + 44 + 6 = 54, not a slot
    // further on.
    EXPECT_EQ(xOf(Home), 4 + 44 + 6);
    EXPECT_FLOAT_EQ(xOf(DoneText), -8);
    EXPECT_FLOAT_EQ(xOf(Settings), -(8 + done + 6));
    // The wider side is cleared on both sides so that the title stays in the middle. With Done 60
    // wide the right side needs 8 + 60 + 2 * 50 = 168 and the left 4 + 44 + 6 + 44 = 98, so the
    // title loses 336.
    EXPECT_FLOAT_EQ(bar.Title()->GetNode()->Width(), bar.GetNode()->Width() - 2 * (8 + done + 2 * (6 + 44)));

    bar.SetButtons({Home}, {});
    RunFrames();
    // The left inset depends on the first button: 4 before the arrow, 8 before Home.
    EXPECT_EQ(xOf(Home), 8);
    EXPECT_EQ(bar.FindButton(DoneText), nullptr);
}

TEST_F(BarsTest, TheNavigationBarReportsClicksOnlyWhileSubscribedAndInteractable) {
    NavBarController& bar = *Open<Page<true>>().navBar;
    std::vector<NavBarButtonType> clicks;
    // Switched off before the buttons exist, so the buttons made next have to take the state over.
    bar.SetInteractable(false);
    bar.SetButtons({}, {Settings, DoneText});
    bar.OnShow();
    bar.Subscribe({this, [&](NavBarButtonType type) { clicks.push_back(type); }});

    TapOn("Settings");
    bar.SetInteractable(true);
    TapOn("common_done");
    bar.Unsubscribe();
    TapOn("Settings");
    EXPECT_THAT(clicks, testing::ElementsAre(DoneText));
}

TEST_F(BarsTest, TheStoreTabOfEveryBarFollowsTheFreeGift) {
    using enum kit::TabBarButtonType;
    auto& freeGift = *TestContext::Get().BindNew<MainMenuFreeGiftController>(nullptr, nullptr);
    Node* page = Open<Page<true>>().GetView();
    // Two bars on one page show that a single event reaches each of them.
    for (int i = 0; i < 2; ++i) {
        auto* bar = ui::Build<TabBarInAppController>(page, TabBarConfig().defaultTabBar);
        bar->SetButtons({CustomButton1, Main}, Main);
        EXPECT_NE(bar->ShopTooltipAnchor(), nullptr);
    }
    const auto badgesShown = [page] { return page->GetComponentsInChildren<TabBarFreeGiftController>().size(); };

    EXPECT_EQ(badgesShown(), 0u);
    freeGift.OnSetBadgeActive.Raise(true);
    EXPECT_EQ(badgesShown(), 2u);
    // After ShowBadge the tabs' badges are gone; it is the event above, not this call, that lights
    // them.
    freeGift.ShowBadge();
    EXPECT_EQ(badgesShown(), 0u);
}

TEST_F(BarsTest, TheStatusBarFollowsWindowsButNotPopupsAndHidesUnderAds) {
    TestContext::Get().BindNew<StatusBarController>();
    RunFrames(2);
    auto& utils = Service<platform::IQuilUtils>();
    auto& ads = Service<platform::IAdsManager>();

    Open<Page<true, StatusBarStyle::Light>>();
    // A popup over the window, with the opposite settings: both checks below must still give the
    // values of the window beneath.
    Open<Page<false, StatusBarStyle::Dark>>(true);
    EXPECT_TRUE(utils.IsStatusBarShowLastInvoke());
    EXPECT_EQ(utils.StatusBar(), StatusBarStyle::Light);

    ads.RewardedStateChanged.Raise(platform::AdState::showing);
    EXPECT_FALSE(utils.IsStatusBarShowLastInvoke());
    ads.RewardedStateChanged.Raise(platform::AdState::closed);
    EXPECT_TRUE(utils.IsStatusBarShowLastInvoke());

    Open<Page<false>>();
    // The end of an ad restores the window's own choice: this page has no status bar, so the bar
    // stays hidden after the promo closes.
    ads.CrossPromoStateChanged.Raise(platform::CrossPromoState::showing);
    ads.CrossPromoStateChanged.Raise(platform::CrossPromoState::closed);
    EXPECT_FALSE(utils.IsStatusBarShowLastInvoke());
    EXPECT_EQ(utils.StatusBar(), StatusBarStyle::Dark);
}

TEST_F(BarsTest, TheStatusBarTakesItsWindowsStyleAgainWhenTheThemeChanges) {
    TestContext::Get().BindNew<StatusBarController>();
    RunFrames(2);
    auto& utils = Service<platform::IQuilUtils>();
    // Nothing has set the bar yet.
    utils.SetStatusBar(StatusBarStyle::Light);
    themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_EQ(utils.StatusBar(), StatusBarStyle::Light);

    // The shipped theme asks for the dark style, whatever the bar was given meanwhile.
    Open<Page<true>>();
    EXPECT_EQ(utils.StatusBar(), StatusBarStyle::Dark);
    // Puts another style on the bar by hand, so that the theme change has something to undo.
    utils.SetStatusBar(StatusBarStyle::Light);
    themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_EQ(utils.StatusBar(), StatusBarStyle::Dark);
    EXPECT_TRUE(utils.IsStatusBarShowLastInvoke());
}

using ThemedTemplatesTest = StorageFixture;

TEST_F(ThemedTemplatesTest, FollowTheColourTheme) {
    const BuiltInTheme shippedTheme;
    const auto defaults = std::make_shared<ui::UiSceneSettings>();
    const auto second = std::make_shared<ui::UiSceneSettings>();
    // Theme 1 is listed with null settings and gets null back; theme 3 is not listed and gets the
    // defaults.
    const ThemeUiSceneSettingsProvider provider(defaults, {{1, nullptr}, {2, second}});
    // The first element is written out as a pair because it gives the list its element type; the
    // braced ones convert to it.
    for (const auto& [theme, expected] : {std::pair(1, decltype(second)()), {2, second}, {3, defaults}}) {
        themes::ThemeManager::SetThemeStatic(theme);
        EXPECT_EQ(provider.GetActiveSettings(), expected) << theme;
    }
}

TEST_F(BarsTest, AWindowMadeAfterAThemeChangeTakesThatThemesTemplate) {
    const BuiltInTheme shippedTheme;
    // The templates capture the name by value, as they are called after this lambda has returned.
    const auto named = [](const char* name) {
        return std::make_shared<ui::UiSceneSettings>(ui::DeviceTemplates{
            .viewControllers = {
                ui::UiTemplate::Of<Page<true>>([name] { return Page<true>::Template().Name(name); }),
                ui::UiTemplate::Of<Page<false>>([name] { return Page<false>::Template().Name(name); })}});
    };
    Windows().AddUiSceneSettings(std::make_shared<ThemeUiSceneSettingsProvider>(
        named("Default"), std::vector{ThemeUiSceneSettingsContainer{2, named("Second")}}));
    EXPECT_EQ(Open<Page<true>>().GetView()->Name(), "Default");
    themes::ThemeManager::SetThemeStatic(2);
    // A page type not opened so far, so its window has to be made under the new theme.
    EXPECT_EQ(Open<Page<false>>().GetView()->Name(), "Second");
    // The shipped catalogue has no theme 2, whose colours are missing.
    Problems::Clear();
}

using CanvasCameraTest = EngineTest;

TEST_F(CanvasCameraTest, AKeptCanvasTakesTheMainCameraOfEachLoadedScene) {
    Scenes::Register("Next", [] { Node::Create("Next Camera")->AddComponent<Camera>(); });
    const Camera* first = Node::Create("First Camera")->AddComponent<Camera>();
    Node& root = *Node::Create("Canvas");
    root.KeepAcrossScenes();
    const Canvas& canvas = *root.AddComponent<Canvas>();
    // Takes the current main camera as it is added; no frame runs before the first check.
    root.AddComponent<kit::SetupMainCameraToCanvas>();
    EXPECT_EQ(canvas.WorldCamera(), first);

    Scenes::Load("Next");
    RunFrames();
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main()->GetNode()->Name(), "Next Camera");
    EXPECT_EQ(canvas.WorldCamera(), Camera::Main());
    // The canvas was kept across scenes, so the test removes it itself.
    Destroy(&root);
}

using SplashTest = WindowTest;

TEST_F(SplashTest, GoesOnOnceWhenThePermissionIsNeverAnswered) {
    int handovers = 0;
    auto& splash = Open<SplashWindowController>(Action(this, [&] { ++handovers; }));
    // The wait starts after the logo's entrance, and the handover comes after the fade-out.
    RunFor(SplashWindowController::kPermissionTimeout);
    EXPECT_EQ(handovers, 0);
    RunFor(1.5);
    EXPECT_EQ(handovers, 1);

    // A late answer.
    splash.Hide();
    RunFor(1);
    EXPECT_EQ(handovers, 1);
}

}  // namespace
}  // namespace veltrix::test
