/*
 * Covers two services that stand between game state and the UI. The notifier turns changes in
 * region, language, fonts and profile into events, which the test records in one list so that
 * their order can be checked as well. The settings providers choose which template answers a
 * request for a view, falling back step by step when a theme or the in-app features offer nothing.
 */
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "game_services/ui/GlobalUIUpdateNotifier.h"
#include "game_services/ui/ThemedUiSettingsProvider.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "support/core/TestContext.h"
#include "support/game_data/GameDataFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::game_services {
namespace {

using platform::QuilAppState;
using testing::ElementsAre;
using UiServicesTest = test::GameDataFixture;

struct Page : Component {};

TEST_F(UiServicesTest, TheNotifierPassesChangesOnUntilItIsUnloaded) {
    StartGameData();
    const test::BuiltInStrings strings;
    // Set before the notifier is bound, so region 1 is its starting point and the first return to
    // the foreground brings no change.
    ConfigureNative("Consent", R"({"region": 1})");
    auto& notifier = *test::TestContext::Get().BindNew<GlobalUIUpdateNotifier>();
    std::vector<std::string> heard;
    std::vector<platform::QuilRegion> cachedWhenHeard;
    notifier.LayoutUpdateRequested.Subscribe(this, [&] { heard.push_back("layout"); });
    notifier.RegionHasChanged.Subscribe(this, [&](platform::QuilRegion region) {
        heard.push_back(EnumName(region));
        cachedWhenHeard.push_back(notifier.DeviceRegionCache());
    });
    const auto& appStateChanged = Service<platform::IQuilAppController>().AppStateChanged;

    appStateChanged.Raise(QuilAppState::foreground);
    ConfigureNative("Consent", R"({"region": 3})");
    appStateChanged.Raise(QuilAppState::background);
    // The new region is already configured, but going to the background does not report it; only
    // the following foreground does.
    EXPECT_TRUE(heard.empty());
    appStateChanged.Raise(QuilAppState::foreground);
    Service<game_data::UserProfileManager>().SetHasAnyZendeskTickets(true);
    int initializedRaised = 0;
    // Subscribed after binding, so the counter sees only what the later Initialize calls raise.
    notifier.Initialized().Subscribe(this, [&](core::IKInitialize&) { ++initializedRaised; });
    notifier.Initialize();
    EXPECT_EQ(initializedRaised, 0) << "a second Initialize reports nothing and adds no second set of handlers";
    strings.SetLanguage("de");
    Service<game_data::UserProfileManager>().DisableAdsPermanently();
    Service<localization::RichFontsControllerBase>().FontsUpdated.Raise();
    notifier.Unload();
    notifier.Initialize();
    strings.SetLanguage("fr");
    ConfigureNative("Consent", R"({"region": 2})");
    appStateChanged.Raise(QuilAppState::foreground);
    EXPECT_EQ(initializedRaised, 0) << "an unloaded notifier starts no more";
    // Raising by hand still reaches listeners after Unload, which stops only the notifier's own
    // reactions: the switch to "fr" and region 2 leave no entry before "EU".
    notifier.InvokeHasChanged(platform::QuilRegion::EU);
    EXPECT_THAT(heard, ElementsAre("Brazil", "layout", "layout", "layout", "layout", "layout", "EU"));
    // The cache is ahead of the first listener on a return, and a raise by hand leaves it.
    EXPECT_THAT(cachedWhenHeard, ElementsAre(platform::QuilRegion::Brazil, platform::QuilRegion::Brazil));
}

TEST_F(UiServicesTest, ViewsComeFromTheThemeUnlessTheInAppFeaturesReplaceThem) {
    StartGameData();
    const auto page = [] { return ui::UiTemplate::Of<Page>([] { return ui::Element("Page").With<Page>(); }); };
    const auto settingsOf = [](const ui::UiTemplate& view) {
        return std::make_shared<ui::UiSceneSettings>(ui::DeviceTemplates{.windows = {view}});
    };
    const auto viewOf = [](ui::UiSceneSettingsBase&& settings, TypeKey type = TypeKey::Of<Page>()) {
        return settings.GetView(type, false, ui::QuilScreenOrientation::Portrait);
    };
    auto& config = Service<game_data::ConfigGroups>();
    test::TestContext::Get().BindNew<game_data::GameScreenThemeProvider>(config);
    // The three templates are built alike, so the checks below can tell them apart only if
    // UiTemplate compares identity and not content.
    const ui::UiTemplate fallback = page();
    const ui::UiTemplate themed = page();
    const ui::UiTemplate inApp = page();
    const auto white = game_data::GameScreenTheme::white;

    // With neither a theme nor a fallback the provider gives an empty view instead of failing. A
    // theme entry holding null, as in the next check, counts as no entry and leads to the
    // fallback.
    EXPECT_FALSE(viewOf(ThemedUiSettingsProvider(nullptr)));
    EXPECT_EQ(viewOf(ThemedUiSettingsProvider(settingsOf(fallback), {{white, nullptr}})), fallback);
    EXPECT_EQ(viewOf(ThemedUiSettingsProvider(settingsOf(fallback), {{white, settingsOf(themed)}})), themed);
    ASSERT_FALSE(config.InApps().IsInAppFeaturesActive());
    EXPECT_EQ(viewOf(InAppUiSettingsProvider({inApp}, settingsOf(fallback))), fallback);

    RestartGameData(R"({"inapps": {"noads_style": 1}})");
    // The config is fetched again after the restart, not read through the reference taken before
    // it.
    ASSERT_TRUE(Service<game_data::ConfigGroups>().InApps().IsInAppFeaturesActive());
    EXPECT_EQ(viewOf(InAppUiSettingsProvider({inApp}, settingsOf(fallback))), inApp);
    // Page derives from Component, yet the in-app template is not used for a Component request: it
    // needs the exact type. The fallback settings do answer with their Page template.
    EXPECT_EQ(viewOf(InAppUiSettingsProvider({inApp}, settingsOf(fallback)), TypeKey::Of<Component>()), fallback);
}

}  // namespace

}  // namespace veltrix::game_services
