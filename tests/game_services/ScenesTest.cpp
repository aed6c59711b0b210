/*
 * Checks what follows from the current scene and its open windows: the order of scene-load
 * callbacks, whether the screen is kept awake, which screen name the native side is told, which
 * window settings a scene gets, and which way the device may turn. Scene switches and window
 * changes take effect over frames, so the tests run a few before they look. Calls to the native
 * side are recorded, and taking them empties the record, so each check sees what happened since
 * the last one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Enum.h"
#include "engine/scene/Screen.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/scenes/AutoLockController.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "game_services/scenes/OrientationUtils.h"
#include "game_services/scenes/WindowsManagersResolver.h"
#include "platform/app/IQuilAppController.h"
#include "platform/utils/IQuilUtils.h"
#include "support/engine/EngineTest.h"
#include "support/game_services/GameServicesFixture.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::game_services {

namespace {

using testing::ElementsAre;

using ScenesTest = test::GameServicesFixture;

struct GameScreen : test::BlankWindow<GameScreen> {
    std::string ScreenId() const override { return "game_screen"; }
};

struct SettingsScreen : test::BlankWindow<SettingsScreen> {
    std::string ScreenId() const override { return "settings"; }
};

struct StoreScreen : test::BlankWindow<StoreScreen> {
    std::string ScreenId() const override { return "Store_Front"; }
};

TEST_F(ScenesTest, TheSceneIsKnownBeforeTheCompletionActionAndAnnouncedAfterIt) {
    EnterScene(ProjectScenes::Game);
    std::vector<std::string> seen;
    // Notes the scene pair as it stands when the callback runs, which shows that both are already
    // switched by then.
    const auto record = [&](std::string what) {
        seen.push_back(fmt::format("{} {}>{}", what, EnumName(SceneHelper::PreviousScene()),
                                   EnumName(SceneHelper::CurrentScene())));
    };
    SceneHelper::OnSceneLoadedEvent().Subscribe(this,
                                                [&](ProjectScenes scene) { record("loaded " + EnumName(scene)); });

    // The second request arrives before the first has run and takes its place along with its
    // action, so "replaced" must not turn up in the record.
    SceneHelper::LoadScene(ProjectScenes::Menu, {this, [&] { record("replaced"); }});
    SceneHelper::LoadSceneAsync(ProjectScenes::Menu, {this, [&] { record("done"); }});
    EXPECT_TRUE(SceneHelper::IsSceneLoading());
    RunFrames(2);

    EXPECT_FALSE(SceneHelper::IsSceneLoading());
    EXPECT_THAT(seen, ElementsAre("done Game>Menu", "loaded Menu Game>Menu"));

    // An action that starts the next switch keeps that switch's own action.
    seen.clear();
    SceneHelper::LoadScene(ProjectScenes::Game, {this, [&] {
                                                     record("first");
                                                     SceneHelper::LoadScene(ProjectScenes::Menu,
                                                                            {this, [&] { record("second"); }});
                                                 }});
    // Two switches follow each other here, hence twice the frames. The first action starts the
    // switch to Menu, yet the announcement for Game still goes out before the second action runs.
    RunFrames(4);
    EXPECT_THAT(seen,
                ElementsAre("first Menu>Game", "loaded Game Menu>Game", "second Game>Menu", "loaded Menu Game>Menu"));
    // The handler refers to locals of this test, so it must be gone before they are.
    SceneHelper::OnSceneLoadedEvent().UnsubscribeAll(this);
}

// The screen stays on while a listed window is open, unless the player lets the device lock.
TEST_F(ScenesTest, TheScreenStaysOnWhileAListedWindowIsOpenAndThePlayerAllowsIt) {
    StartGameData();
    EnterScene(ProjectScenes::Game);
    auto& profile = Service<game_data::UserProfileManager>();
    profile.SetIsAutolock(false);
    auto& autoLock =
        Bind<AutoLockController>(Windows(), std::set{TypeKey::Of<GameScreen>(), TypeKey::Of<SettingsScreen>()});
    ASSERT_TRUE(autoLock.IsInitialized());

    // An open window that is not in the set has no effect on the screen.
    Windows().Open<StoreScreen>();
    RunFrames(2);
    EXPECT_FALSE(Screen::KeepsAwake());
    Windows().Open<GameScreen>();
    RunFrames(2);
    EXPECT_TRUE(Screen::KeepsAwake());
    Windows().Open<SettingsScreen>(true);
    RunFrames(2);
    // One listed window is still open.
    ASSERT_TRUE(Windows().Close<GameScreen>(false));
    RunFrames(2);
    EXPECT_TRUE(Screen::KeepsAwake());

    // No frames are run between these lines: a change of the setting has to reach the screen at
    // once, while the listed window stays open.
    profile.SetIsAutolock(true);
    EXPECT_FALSE(Screen::KeepsAwake());
    profile.SetIsAutolock(false);
    EXPECT_TRUE(Screen::KeepsAwake());

    ASSERT_TRUE(Windows().Close<SettingsScreen>(false));
    RunFrames(2);
    EXPECT_FALSE(Screen::KeepsAwake());

    Windows().Open<GameScreen>();
    RunFrames(2);
    ASSERT_TRUE(Screen::KeepsAwake());
    // Unloading while a listed window is open must release the screen, or the device would stay
    // awake with nothing left to let it sleep.
    autoLock.Unload();
    EXPECT_TRUE(autoLock.IsUnloaded());
    EXPECT_FALSE(Screen::KeepsAwake());
    // Unloaded, it no longer listens.
    profile.SetIsAutolock(true);
    profile.SetIsAutolock(false);
    EXPECT_FALSE(Screen::KeepsAwake());
}

TEST_F(ScenesTest, TheNativeSideHearsTheLastScreenAgainAtEveryReturnToTheForeground) {
    EnterScene(ProjectScenes::Menu);
    Bind<WindowsManagersResolver>(Service<platform::IQuilAppController>(), Service<platform::IQuilUtils>());
    // Drops the calls made up to here, so that the checks below see their own calls alone.
    TakeNativeCalls("Ads");
    const auto sendState = [&](std::string_view state) {
        Desktop().Send("KLApplicationStateChanged", fmt::format(R"({{"state":"{}"}})", state));
        RunFrames(2);
        return TakeNativeCalls("Ads");
    };

    // No window has been opened yet, and the return to the foreground is still reported, with no
    // screen name.
    EXPECT_THAT(sendState("foreground"), ElementsAre("SetAppScreen()"));
    Windows().Open<StoreScreen>();
    RunFrames(2);
    // The name goes out in lower case, although the window gives it as Store_Front.
    EXPECT_THAT(TakeNativeCalls("Ads"), ElementsAre("SetAppScreen(store_front)"));
    EXPECT_THAT(sendState("background"), testing::IsEmpty());
    EXPECT_THAT(sendState("foreground"), ElementsAre("SetAppScreen(store_front)"));
}

TEST_F(ScenesTest, AFeatureAddsItsWindowsOnlyToTheScenesItNames) {
    ConfigurableSceneSettingsController controller;
    const auto gameOnly = std::make_shared<ui::UiSceneSettings>();
    const auto both = std::make_shared<ui::UiSceneSettings>();
    // Kept in a variable because the same provider is registered twice and later removed by
    // identity.
    const auto gameProvider =
        std::make_shared<DefaultSceneSettingsProvider>(std::vector{ProjectScenes::Game}, gameOnly);
    controller.RegisterSceneSettingsProvider(gameProvider);
    controller.RegisterSceneSettingsProvider(
        std::make_shared<DefaultSceneSettingsProvider>(std::vector{ProjectScenes::Menu, ProjectScenes::Game}, both));
    controller.RegisterSceneSettingsProvider(gameProvider);
    // Without settings of its own, a provider is passed over.
    controller.RegisterSceneSettingsProvider(
        std::make_shared<DefaultSceneSettingsProvider>(std::vector{ProjectScenes::Menu}, nullptr));

    EXPECT_THAT(controller.SceneSettingsOf(ProjectScenes::Menu), ElementsAre(both));
    // Settings come in the order their providers were first registered, and the repeated one
    // counts once. A single removal therefore takes it out completely.
    EXPECT_THAT(controller.SceneSettingsOf(ProjectScenes::Game), ElementsAre(gameOnly, both));
    controller.RemoveSceneSettingsProvider(gameProvider);
    EXPECT_THAT(controller.SceneSettingsOf(ProjectScenes::Game), ElementsAre(both));
    EXPECT_THAT(controller.SceneSettingsOf(ProjectScenes::Bootstrap), testing::IsEmpty());
}

using OrientationTest = test::EngineTest;

// A tablet keeps the orientation it started in; a phone is held upright.
TEST_F(OrientationTest, IsFixedOnceByTheDeviceAndItsShapeAtStart) {
    using enum ScreenOrientation;
    // One device and what must come of it; turnsToLandscape holds for the upside-down portrait as
    // well.
    struct Case {
        Vec2Int size;
        bool autoRotate;
        ScreenOrientation requested;
        bool turnsToLandscape;
    };
    // The first three sizes have a 4:3 shape and count as tablets: they keep the side they started
    // on, or turn freely if auto-rotation is on. At 844 by 390 the long side is more than twice
    // the short one, so this is a phone and is put upright even though it started on its side.
    for (const Case& c : {Case{{1366, 1024}, false, LandscapeLeft, true}, Case{{1024, 1366}, false, Portrait, true},
                          Case{{1024, 1366}, true, AutoRotation, true}, Case{{390, 844}, true, Portrait, false},
                          Case{{844, 390}, false, Portrait, false}}) {
        // The orientation is fixed once per run, so each case needs a fresh engine, with the
        // screen size set before the calculation reads it.
        RestartEngine();
        Screen::SetMetrics({.size = c.size});
        OrientationUtils::CalculateOrientation(c.autoRotate);
        SCOPED_TRACE(fmt::format("{}x{} auto-rotate {}", c.size.x, c.size.y, c.autoRotate));
        EXPECT_EQ(Screen::RequestedOrientation(), c.requested);
        EXPECT_EQ(Screen::IsAutoRotationAllowed(LandscapeLeft), c.turnsToLandscape);
        EXPECT_EQ(Screen::IsAutoRotationAllowed(PortraitUpsideDown), c.turnsToLandscape);
        // Upright stays allowed in each case, also for the tablet that asked for LandscapeLeft.
        EXPECT_TRUE(Screen::IsAutoRotationAllowed(Portrait));
    }
}

}  // namespace

}  // namespace veltrix::game_services
