#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/deeplinks/DeeplinkHandler.h"
#include "game_services/feedback/HapticController.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/helpdesk/ProjectZendeskController.h"
#include "game_services/utils/FeatureWrapperBase.h"
#include "game_services/utils/HexColor.h"
#include "game_services/utils/ThemeSettingOverride.h"
#include "game_services/utils/ThemedDeviceDependentColorList.h"
#include "game_services/widgets/QuilWidgetSetupData.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "platform/app/IQuilAppController.h"
#include "support/game_services/GameServicesFixture.h"

namespace veltrix::game_services {

namespace {

using game_data::UserProfileManager;
using namespace platform;
using testing::ElementsAre;

using SmallServicesTest = test::GameServicesFixture;

struct MainScreen : test::BlankWindow<MainScreen> {
    std::string ScreenId() const override { return "main_screen"; }
};

struct Store : test::BlankWindow<Store> {
    std::string ScreenId() const override { return "store"; }
};

// Counts an offer even when it refuses it, so a test can tell a link that was held back from one
// that was turned down.
struct LinkTaker : IDeeplinkController {
    bool TryOpenDeeplink(const std::string&) override {
        ++offers;
        return accepts;
    }
    bool accepts = false;
    int offers = 0;
};

// Holds the link until the handler clears it, so a link nobody took can be offered again. The
// parsed form stays empty, which leaves the handler the plain string to work from.
struct PendingLink : Object, IQuilDeeplinkProvider {
    std::string GetDeeplinkString() const override { return text; }
    std::optional<QuilDeeplink> GetDeeplink() const override { return std::nullopt; }
    void ClearDeeplink() override { text.clear(); }
    std::string text = "veltrix://events";
};

TEST_F(SmallServicesTest, ALinkWaitsForTheMainScreenAndAFeatureThatWantsIt) {
    PendingLink link;
    auto& handler = Bind<DeeplinkHandler>(link);
    const auto first = std::make_shared<LinkTaker>();
    const auto second = std::make_shared<LinkTaker>();
    handler.AddFeature(first);
    handler.AddFeature(second);
    // Regaining focus is what makes the handler try its link. The frames before it let window
    // changes settle, and the count is reset so that each call reports its own offers.
    const auto offersAtFocus = [&] {
        RunFrames(2);
        Application::SetFocused(false);
        Application::SetFocused(true);
        return std::exchange(first->offers, 0);
    };

    // The main screen is open, but in the wrong scene. After the switch to Menu the scene is right
    // and the main screen is missing, so the link waits in both cases.
    EnterScene(ProjectScenes::Game);
    Windows().Open<MainScreen>();
    EXPECT_EQ(offersAtFocus(), 0);
    EnterScene(ProjectScenes::Menu);
    EXPECT_EQ(offersAtFocus(), 0);
    // Called directly with false, the handler does not wait for the main screen and offers the
    // link at once. It returns false because both features refuse.
    EXPECT_FALSE(handler.TryOpenScreenFromNativeDeeplink(false));
    EXPECT_EQ(std::exchange(first->offers, 0), 1);

    Windows().Open<Store>();
    EXPECT_EQ(offersAtFocus(), 0);
    Windows().Open<MainScreen>();
    // While a rewarded ad is showing the link waits even on the main screen. It is offered once
    // the ad has closed.
    SendRewarded("shown");
    EXPECT_EQ(offersAtFocus(), 0);
    SendRewarded("closed");
    EXPECT_EQ(offersAtFocus(), 1);

    first->accepts = true;
    // The second feature was asked each time the first refused, so its count is cleared before
    // checking that an accepted link goes no further.
    second->offers = 0;
    EXPECT_EQ(offersAtFocus(), 1);
    EXPECT_EQ(second->offers, 0);
    // The accepted link was cleared, so another return of focus finds nothing to offer.
    EXPECT_EQ(offersAtFocus(), 0);
}

TEST_F(SmallServicesTest, EveryCueHasItsSound) {
    SoundManager manager;
    bool hasFinished = false;
    manager.PlayButtonClick({this, [&] { hasFinished = true; }});
    // The order of this list is the order expected below, after the button click.
    for (const auto play : {&SoundManager::PlayWin, &SoundManager::PlayArrowClick, &SoundManager::PlayArrowWrong,
                            &SoundManager::PlayGridToggle, &SoundManager::PlayHintUsed, &SoundManager::PlaySecondChance,
                            &SoundManager::PlayEmojiSound}) {
        (manager.*play)();
    }
    // The click's callback comes when its sound has ended, so frames must run before it can be
    // seen.
    EXPECT_TRUE(RunUntil([&] { return hasFinished; }));
    EXPECT_THAT(sounds.TakePlayed(), ElementsAre("button_click", "win", "arrow_click", "arrow_wrong", "grid_toggle",
                                                 "hint", "second_chance", "emoji"));
}

TEST_F(SmallServicesTest, VibrationNeedsTheDeviceAndThePlayer) {
    StartGameData();
    auto& profile = Service<UserProfileManager>();
    HapticController haptic(profile);
    // Support is read when a controller is built: the first keeps working after this change, and
    // the one built next stays silent.
    ConfigureNative("Haptics", R"({"supported": false})");
    HapticController unsupported(profile);
    TakeNativeCalls("Haptics");

    haptic.PlayArrowClick();
    haptic.Play(HapticPattern::Failure);
    unsupported.PlayArrowClick();
    unsupported.Play(HapticPattern::Failure);
    // The player's choice, unlike device support, is asked at each call, so the existing
    // controller falls silent too. Of the six calls, the first two are the ones that reach the
    // device.
    profile.SetIsVibration(false);
    haptic.PlayArrowClick();
    haptic.Play(HapticPattern::Failure);
    const std::string failure = fmt::format("PlayPattern({})", static_cast<int32_t>(HapticPattern::Failure));
    EXPECT_THAT(TakeNativeCalls("Haptics"), ElementsAre("Vibrate(30, 60)", failure));
}

TEST_F(SmallServicesTest, TheHelpDeskLearnsWhatOnlyTheGameKnows) {
    StartGameData();
    Bind<ProjectZendeskController>();
    Service<IQuilZendesk>().UpdateMessagesCount.Raise(2);
    // A later count of zero does not take the flag back: it tells whether there were ever tickets.
    Service<IQuilZendesk>().UpdateMessagesCount.Raise(0);
    EXPECT_TRUE(Service<UserProfileManager>().HasAnyZendeskTickets());

    strings.SetLanguage("de");
    // Language and ad state are changed before support is requested, so that the values sent with
    // the request are the new ones.
    Service<UserProfileManager>().DisableAdsPermanently();
    Service<IQuilAppController>().ContactSupport.Raise();
    // Joined into one text, so the checks do not depend on which call carries which value.
    const std::string calls = Join(TakeNativeCalls("Zendesk"), " ");
    EXPECT_THAT(calls, testing::ContainsRegex(R"(1003\W+yes)"));
    EXPECT_THAT(calls, testing::ContainsRegex(R"(1005\W+de)"));
    EXPECT_THAT(calls, testing::HasSubstr(Service<IQuilAppController>().Kuid()));
}

struct Widgets : IWidgetsProvider {
    std::vector<WidgetData> GetWidgetsData(game_data::GameMode) override { return list; }
    void Dispose() override { ++disposals; }
    std::vector<WidgetData> list;
    int disposals = 0;
};

TEST_F(SmallServicesTest, WidgetsAreGatheredByPriority) {
    auto& registry = Bind<WinScreenWidgetsProvidersRegistry>();
    const auto first = std::make_shared<Widgets>();
    const auto second = std::make_shared<Widgets>();
    first->list = {{5}, {1}};
    second->list = {{3}};
    // A provider registered twice is asked once, and none at all is refused.
    for (const auto& provider : std::initializer_list<std::shared_ptr<Widgets>>{first, nullptr, second, first})
        registry.Register(provider);
    std::vector<int> priorities;
    for (const auto& widget : registry.GetWinScreenWidgetsList({})) priorities.push_back(widget.priority);
    // Sorted across providers, not within each: 5 and 1 from the first, 3 from the second. Asking
    // the first one twice would give 1, 1, 3, 5, 5.
    EXPECT_THAT(priorities, ElementsAre(1, 3, 5));

    int requests = 0;
    registry.TerminationRequest.Subscribe(this, [&](const widgets::QuilWidgetId&) { ++requests; });
    first->TerminationRequest.Raise({});
    // Unloading disposes the providers and stops listening to them. The second call must not
    // dispose again, the later request must not be passed on, and a provider registered afterwards
    // is ignored.
    registry.Unload();
    registry.Unload();
    first->TerminationRequest.Raise({});
    registry.Register(second);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(first->disposals, 1);
    EXPECT_TRUE(registry.GetWinScreenWidgetsList({}).empty());
}

TEST_F(SmallServicesTest, AWidgetSetupWithoutALockedListNeverShowsTheLockedWidget) {
    using game_data::GameMode;
    using widgets::WidgetSelectionHelper;
    // The locked list is left out on purpose; it must arrive in the setup as an empty list, not as
    // one that matches each mode.
    const QuilWidgetSetupData settings{.levelMode = events::EventLevelMode::Any,
                                       .gameModeForProgressWidget = {{GameMode::Default, GameMode::CoreMapsSimple}},
                                       .widgetProviderMode = widgets::WidgetProviderMode::CheckGameMode,
                                       .enableRewardedForWalletWidget = true};
    const widgets::QuilWidgetSetup setup = settings.ToSetup();
    EXPECT_EQ(setup.setupMode, 1);
    // The setup carries modes as plain numbers: Default is 0 and CoreMapsSimple is 5.
    EXPECT_EQ(setup.gameModeForProgressWidget, std::vector({0, 5}));
    EXPECT_EQ(setup.gameModeForLockedWidget, std::vector<int>());
    EXPECT_TRUE(setup.enableRewardedForWalletWidget);
    // No promo list stands for every mode.
    EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&setup, 2, false, true), WidgetSelectionHelper::WidgetType::Promo);
    // Mode 5 is in the progress list, which goes before the promo widget that mode 2 got above.
    EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&setup, 5, false, true),
              WidgetSelectionHelper::WidgetType::Progress);
    EXPECT_EQ(StringLogValue({7, 102, 15}), "[7.102.15]");
}

TEST_F(SmallServicesTest, ThemeHelpers) {
    const themes::ThemeTable module{.settingName = "Rewarded",
                                    .colors = {{"a", Color::Black()}, {"b", Color::Black()}}};
    const themes::ThemeTable own{.colors = {{"a", HexColor("")}}};
    // The table's own colour wins for "a", and "b" is filled in from the module. The name is built
    // from the module's, or from "Empty" when there is none.
    const themes::ThemeTable merged = ThemeSettingOverride(own, &module);
    EXPECT_EQ(merged.settingName, "Rewarded.Override");
    EXPECT_EQ(merged.colors.at("a"), (Color{1, 0, 1, 1}));
    EXPECT_EQ(merged.colors.at("b"), Color::Black());
    EXPECT_EQ(ThemeSettingOverride(own, nullptr).settingName, "Empty.Override");

    Image* const image = Node::Create("Image")->AddComponent<Image>();
    // The half transparency is set first, because the themed colour must replace the colour but
    // keep the alpha the image already had.
    image->SetColor({0, 1, 0, 0.5f});
    image->GetNode()->AddComponent<ThemedDeviceDependentColorList>()->Add({image, "MainColor", "only_on_tablets"});
    EXPECT_EQ(image->GetColor(), themes::ColorOf("MainColor").WithAlpha(0.5f));
}

// Writes down what is in place at each step of Init. The start hook sees the controller together
// with the dummy facade, and the finish hook sees the real one; a missing controller would show as
// "?".
struct Feature : FeatureWrapperBase<int, int, std::string, std::string*> {
    using FeatureWrapperBase::FeatureWrapperBase;
    std::shared_ptr<int> CreateController(std::string* const&) override { return std::make_shared<int>(); }
    void OnInitStart(std::string* const& log) override { *log += Controller() ? *Facade() : "?"; }
    std::shared_ptr<std::string> CreateFacade(std::string* const&) override {
        return std::make_shared<std::string>("real");
    }
    void OnInitFinish(std::string* const& log) override { *log += '>' + *Facade(); }
};

TEST(FeatureWrapperTest, StartsOnceAndOnlyWithAConfiguration) {
    std::string log;
    Feature off(std::nullopt, std::make_shared<std::string>("dummy"));
    Feature on(1, std::make_shared<std::string>("dummy"));
    // The feature without a configuration adds nothing to the log and keeps its dummy. The other
    // one is started twice but logs a single "dummy>real", so its second Init does nothing.
    for (Feature* feature : {&off, &on, &on}) feature->Init(&log);
    EXPECT_EQ(log, "dummy>real");
    EXPECT_EQ(*off.Facade(), "dummy");
}

}  // namespace

}  // namespace veltrix::game_services
