/*
 * Exercises the map type's win-screen cards, popups, start-screen pass and deep links against a
 * simulated window stack. A test launches an event with its configuration, package, texts and
 * balance, then acts through the UI half or through a feature looked up on the type. Frames or the
 * manual clock are advanced next, because windows and event states change over time and not within
 * the call. Results are read from the top window, the analytics events sent, the sounds played and
 * the adapters' counters of returns to the start or win screen. The type, the adapters and the
 * host are shared within one test, so leftover reports and sounds are cleared before the step that
 * counts them.
 */
#include <gmock/gmock.h>

#include "../MapSimpleFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Screen.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/map/SubControllerLocalization.h"
#include "liveops/map/packages/MapSimplePackageData.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"
#include "liveops/map/ui/MapSimpleFeatures.h"
#include "liveops/map/ui/MapSimpleParts.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "localization/files/LocalizationFiles.h"
#include "sound/PlaybackController.h"
#include "sound/SoundEngineSettings.h"
#include "support/liveops/events_ui/EventScreensHost.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"

namespace veltrix::map::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Kind = widgets::WidgetSelectionHelper::WidgetType;
using Mode = widgets::WidgetProviderMode;

/// The map type with the game's own halves and features, its event's Resources and texts as the back end serves
/// them, and a phone's window stack for the map that a tapped card opens.
class MapSimpleWidgetsTest : public MapSimpleFixture {
protected:
    // The order counts: screen metrics come before the base fixture, and the window host is bound
    // to the adapters before the type starts, so the parts made by MapSimpleParts::Make find a
    // host already in place.
    void SetUp() override {
        Screen::SetMetrics({.size = {390, 844}, .safeArea = {0, 0, 390, 844}});
        MapSimpleFixture::SetUp();
        _host.emplace(_adapters);
        StartTypeWith(&MapSimpleParts::Make);
        // The game's click, of the shipped sounds.
        Ui().Sounds().Initialize("button_click");
        // Seen before: an opening plays no onboarding.
        _type->CommonData().SetFlag(MapSimpleCommonFlags::TutorialShown, false);
    }
    // Reverse of the set-up: the windows go first, while the type and adapters of the base fixture
    // still exist, because a window that closes here can still run its callback.
    void TearDown() override {
        _host.reset();
        MapSimpleFixture::TearDown();
    }

    // Valid after SetUp has started the type with MapSimpleParts::Make; the pointer is
    // dereferenced without a check.
    SubControllerUi& Ui() const { return *MapSimpleParts::Ui(*_type); }

    /// Delivered with the served meadow Resources and texts in place, and registered.
    MapSimpleEvent& LaunchServed(events::MasterConfigEvent config = Config()) {
        // The configuration goes first, since the registrar and the event are looked up by its id
        // further down.
        Deliver({config});
        const BundlePtr resources = ServeResources(config, "108_resources.bundle");
        // A fatal ASSERT needs a function returning void, and this one returns a reference, so the
        // failure is recorded here and the null is stepped around by the if below.
        EXPECT_NE(resources, nullptr);
        if (resources) {
            Registrar(config.meta.eventId)
                .callbacks.setBundle(
                    resources->LoadSettings<MapSimpleEventBundleData>(Constants::BundlePath::BundleData));
        }
        // Missing texts are passed over without a failure here; a test that depends on them has to
        // check for itself that a text is not empty.
        if (const auto texts = Server().Content().Find("liveops/events/108_localization.bundle")) {
            Ui().Texts().AddEventLocalizationFull(config.meta.eventId, localization::LocalizationTextFiles::Load(
                                                                           *Bundle::LoadFromBytes(texts->bytes),
                                                                           Constants::BundlePath::LocalizationData));
        }
        // Registered after the bundle and texts are set, so the event starts complete. The steps 3
        // and 4 add up to the 7 wins with which the table of card cases completes a map.
        Registrar(config.meta.eventId).RegisterAll(Balance({3, 4}));
        // Drops the reports sent during the launch, so that a test can expect exactly one report
        // from its own action.
        ClearEvents();
        // The reference holds while the event exists. Once the clock or a new delivery removes it,
        // look it up again with Event(), which then gives null.
        return *Event(config.meta.eventId);
    }

    // Takes the way from setups to cards through the feature's interface, in one game mode. An
    // empty result can also mean that the feature is absent, but that is recorded as a failure as
    // well.
    std::vector<widgets::QuilWidgetDataPair> WidgetsFor(std::vector<widgets::QuilWidgetSetup> setups,
                                                        int32_t gameMode = 0) {
        auto* feature = _type->GetFeature<events::IEventTypeFeatureWinScreenWidgets>();
        EXPECT_NE(feature, nullptr);
        if (!feature) return {};
        // The setups replace those of an earlier call. The table of card cases relies on this: its
        // "progress asked" case expects no card although a promo setup was given just before.
        feature->SetupWidgetLogic(setups);
        EXPECT_THAT(feature->GetWalletsList(gameMode), IsEmpty()) << "the map has no wallet";
        return feature->GetWidgetsList(gameMode);
    }
    // Gives null when the data is of another type, so callers assert on the result before they use
    // it.
    static std::shared_ptr<widgets::QuilBaseWidgetData> CardOf(const widgets::QuilWidgetDataPair& pair) {
        return std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(pair.data);
    }
    /// The event's cue, as its package registers it.
    void AddWinCue() {
        // A clip of 1000 zero samples: silent, yet long enough to be counted as playing a few
        // frames after the popup opens.
        const auto clip = std::make_shared<engine::AudioClip>("win", 1000, 1, std::vector<int16_t>(1000));
        Ui().Sounds().AddSettings(kEventId, std::make_shared<sound::SoundEngineSettingsDynamic>(
                                                std::vector<sound::SoundModel>{{"lo_win", 0, {{clip}}}},
                                                std::vector<sound::MusicPlaylist>{}, 127));
    }
    // Null means either that no window is open or that the top one is something else. A test that
    // must tell these apart asks the host for its top window directly.
    MapSimpleEventScreenVc* TopMap() const { return dynamic_cast<MapSimpleEventScreenVc*>(_host->Windows().GetTop()); }

    // Optional so that SetUp can build it from the adapters and TearDown can destroy it before the
    // base fixture is taken down, which a plain member would outlive.
    std::optional<veltrix::test::EventScreensHost> _host;
};

// Follows one card from setup to data, to a built widget, to the tap and the way back. The card
// carries its own click, so the tap needs nothing but the card and its position.
TEST_F(MapSimpleWidgetsTest, ThePromoCardIsChosenFromThePackageAndItsTapOpensTheMapOverTheWinScreen) {
    MapSimpleEvent& event = LaunchServed();
    // The first setup of the event's mode wins; a universal one is for other events.
    const std::vector<widgets::QuilWidgetDataPair> pairs =
        WidgetsFor({{.setupMode = 2, .widgetProviderMode = Mode::ForcePromo},
                    {.setupMode = 0, .widgetProviderMode = Mode::ForcePromo},
                    {.setupMode = 0, .widgetProviderMode = Mode::ForceProgress}});
    // The setup of mode 2 is passed over, the ForcePromo one of mode 0 is taken, and the
    // ForceProgress one after it no longer counts: one card, of the promo kind.
    ASSERT_THAT(pairs, SizeIs(1));
    const auto card = CardOf(pairs[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->additionalData.widgetType, Kind::Promo);
    EXPECT_EQ(card->additionalData.startDataUnix, event.StartDate());
    EXPECT_EQ(card->additionalData.duration, event.MetaData().duration);
    const auto promo = std::dynamic_pointer_cast<widgets::QuilPromoWidgetContentData>(card->contentData.data);
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->id.ItemId(), kEventId);
    EXPECT_FLOAT_EQ(promo->contentHeight, 66);
    EXPECT_TRUE(promo->imageScaleForRtl);
    EXPECT_NE(promo->sprite, nullptr) << "the package's picture";
    EXPECT_EQ(promo->title, Ui().Text(kEventId, "um_map_simple_title"));
    EXPECT_EQ(promo->text, Ui().Text(kEventId, "um_map_simple_promo_widget_text"));
    // The comparisons above would also hold if both lookups came back empty, so the title is
    // checked for content too.
    EXPECT_FALSE(promo->title.empty());
    ASSERT_NE(card->buttonData, nullptr);
    EXPECT_EQ(card->buttonData->GetButtonText(), Ui().Text(kEventId, "um_map_simple_to_event"));
    ASSERT_NE(card->timerData, nullptr);
    EXPECT_EQ(core::ToUnixTimestamp(card->timerData->endDate), event.FinishDate());

    // Built as the win screen builds it.
    auto* widget = pairs[0].widgetTemplate.Instantiate<widgets::QuilBaseWidgetController>(_host->Windows().GetNode());
    ASSERT_NE(widget, nullptr);
    widget->Initialize(card);
    RunFrames(2);
    EXPECT_NE(dynamic_cast<widgets::QuilPromoWidgetContent*>(widget->Content()), nullptr);

    // Empties the list of played sounds, so the click found below belongs to the tap.
    _host->Sounds().TakePlayed();
    // The 2 is the card's position on the win screen and comes back as text in the report's
    // "position" parameter.
    const auto [shown, tapped] = ShowAndTap(*card, 2);
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_EQ(shown[0].Param("type"), "promo");
    EXPECT_EQ(shown[0].Param("position"), "2");
    EXPECT_THAT(_host->Sounds().TakePlayed(), testing::Contains("button_click"));
    ASSERT_THAT(tapped, SizeIs(1));
    EXPECT_EQ(tapped[0].Param("action"), "open");
    EXPECT_EQ(tapped[0].Param("type"), "promo");
    MapSimpleEventScreenVc* map = TopMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Settings().Placement, "g_event_banner_active");
    EXPECT_TRUE(map->Settings().IsFromWinScreen);
    EXPECT_EQ(_adapters.startScreens, 0);
    // The way back follows the IsFromWinScreen setting: true here, so the win screen's counter
    // rises and the start screen's stays at 0. A map opened by a link does the opposite.
    map->OnBack();
    EXPECT_EQ(_adapters.winScreenReturns, 1) << "back to the win screen";
    EXPECT_EQ(_adapters.startScreens, 0);
}

// Both outcomes run on the same event, since the popup is chosen by the method called and not by
// the event's state.
TEST_F(MapSimpleWidgetsTest, EachFinishPopupOpensUnderItsOwnIdAndOnlyTheLostOneCountsTheTime) {
    MapSimpleEvent& event = LaunchServed();
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        int opened = 0;
        const Action onOpen(this, [&] { ++opened; });
        const bool shown = win ? Ui().OpenFinishPopupWin(event, "g_startscreen", onOpen, {}, false)
                               : Ui().OpenFinishPopupLose(event, "g_startscreen", onOpen, {}, false);
        ASSERT_TRUE(shown);
        RunFrames(3);
        const auto* popup = dynamic_cast<events_ui::CommonFinishPopupVc*>(_host->Windows().GetTop());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ScreenId(), win ? "map_simple_finish_win" : "map_simple_finish_lose");
        // The timer is there exactly when the map was lost: with win true the right side is false
        // and the pointer must be null.
        EXPECT_EQ(popup->Timer() != nullptr, !win);
        EXPECT_EQ(opened, 1);
        Ui().CloseFinishPopup();
        // Gives the close time to finish before the stack is read, so a popup on its way out is
        // not taken for an open one.
        RunFrames(30);
        EXPECT_EQ(dynamic_cast<events_ui::CommonFinishPopupVc*>(_host->Windows().GetTop()), nullptr);
    }

    // A package without the content opens nothing.
    auto bundle = std::make_shared<MapSimpleEventBundleData>(*event.Bundle());
    // Changed on a copy of the event's bundle with the rest left intact, so the missing win
    // content is the one reason for the refusal.
    bundle->finishContentWinPath = "NoSuchContent";
    Registrar().callbacks.setBundle(std::move(bundle));
    EXPECT_FALSE(Ui().OpenFinishPopupWin(event, "g_startscreen", {}, {}, false));
}

// Besides the screen ids, this fixes how slides are counted and that opening the reward popup
// starts the event's cue.
TEST_F(MapSimpleWidgetsTest, TheTutorialAndRewardPopupsOpenUnderTheirOwnIdsAndTheRewardsPlayTheWin) {
    MapSimpleEvent& event = LaunchServed();
    EXPECT_FALSE(Ui().GetEventTitle(kEventId).empty());
    EXPECT_EQ(Ui().GetEventTitle(kEventId), Ui().Text(kEventId, "um_map_simple_title"));
    EXPECT_TRUE(Ui().GetEventTitle(kEventId + 99).empty()) << "an id that names no event";

    ASSERT_TRUE(Ui().OpenTutorialPopup(event, 0, {}, false));
    RunFrames(3);
    const auto* tutorial = dynamic_cast<events_ui::CommonTutorialPopupVc*>(_host->Windows().GetTop());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->ScreenId(), "map_simple_tutorial");
    EXPECT_GT(tutorial->SlidesCount(), 0);
    // Despite its name, this call closes the tutorial popup.
    Ui().CloseWelcomePopup(true);
    RunFrames(30);
    EXPECT_EQ(dynamic_cast<events_ui::CommonTutorialPopupVc*>(_host->Windows().GetTop()), nullptr);

    // The cue has to be registered before the popup opens, because it is the opening that plays
    // it.
    AddWinCue();
    const std::vector<MapSimpleEventBalanceReward> coins{
        {.rewardType = uint8_t(events::EventsRewardType::Coins), .level = 1, .amount = 20}};
    ASSERT_TRUE(Ui().OpenRewardPopup(event, "ge_screen", 77u, coins, events::kNoRewardsHold, {}, {}, false, 0));
    RunFrames(3);
    const auto* reward = dynamic_cast<events_ui::CommonRewardPopupVc*>(_host->Windows().GetTop());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ScreenId(), "map_simple_reward");
    EXPECT_EQ(reward->SlidesCount(), 2) << "the award, then the coins";
    // The playing sound is found under the cue's name joined with the event id, so cues of the
    // same name in two events stay apart.
    EXPECT_EQ(sound::PlaybackController::GetPlayingSounds("lo_win_" + std::to_string(kEventId)), 1);
    Ui().Sounds().RemoveSettings(kEventId);
    // Without the award argument and with an empty reward list there is no slide to make, so the
    // call returns false instead of opening an empty popup.
    EXPECT_FALSE(Ui().OpenRewardPopup(event, "ge_screen", std::nullopt, {}, events::kNoRewardsHold, {}, {}, false, 0))
        << "nothing to show";
}

// Due means finished and not yet shown: the state is written straight into the metadata, and the
// FinishPopupShown flag then holds back a second showing.
TEST_F(MapSimpleWidgetsTest, TheStartScreenPassShowsADueFinishPopupOnceAndTheWinScreenNone) {
    MapSimpleEvent& event = LaunchServed();
    // The callback shares ownership of the counter, so a close that arrives while the host is torn
    // down still has a live target.
    const auto closed = std::make_shared<int>(0);
    const Action onClosed(this, [closed] { ++*closed; });
    EXPECT_FALSE(Ui().TryShowPopup(onClosed)) << "a running map has nothing to say";
    MapSimpleEventMetaData& meta = event.MetaData();
    meta.generalState = MapSimpleGeneralState::Finished;
    meta.finishReason = MapSimpleFinishReason::Timeout;
    // Asked before the popup has been shown, so the refusal comes from the win screen itself and
    // not from the FinishPopupShown flag.
    EXPECT_FALSE(Ui().TryShowPopupOnWinScreen(onClosed));
    ASSERT_TRUE(Ui().TryShowPopup(onClosed));
    // It opens animated, over the main screen.
    RunFrames(60);
    const auto* popup = dynamic_cast<events_ui::CommonFinishPopupVc*>(_host->Windows().GetTop());
    ASSERT_NE(popup, nullptr);
    // A finish by Timeout counts as lost, hence the lose popup.
    EXPECT_EQ(popup->ScreenId(), "map_simple_finish_lose");
    EXPECT_TRUE(event.MetaData().HasFlag(MapSimpleEventFlags::FinishPopupShown));
    Ui().CloseFinishPopup();
    RunFrames(30);
    // Exactly 1 also shows that the two refused requests above did not run the callback.
    EXPECT_EQ(*closed, 1);
    EXPECT_FALSE(Ui().TryShowPopup(onClosed)) << "shown once";
    EXPECT_EQ(dynamic_cast<events_ui::CommonFinishPopupVc*>(_host->Windows().GetTop()), nullptr);
}

// The origin read by IsOpenFromWinScreen may change on a successful opening alone; a refused
// request that set it would send the player back to the wrong screen.
TEST_F(MapSimpleWidgetsTest, AWinScreenRequestAfterTheFinishPopupOpensNothingAndLeavesTheLastOpeningsOrigin) {
    MapSimpleEvent& event = LaunchServed();
    EXPECT_FALSE(Ui().OpenEventScreen(kEventId + 99, "g_event_reminder")) << "an id that names no event";
    ASSERT_FALSE(Ui().IsOpenFromWinScreen());
    event.MetaData().SetFlag(MapSimpleEventFlags::FinishPopupShown);
    EXPECT_FALSE(Ui().TryOpenEventScreenFromWidget(event));
    EXPECT_FALSE(Ui().IsOpenFromWinScreen());
    EXPECT_EQ(TopMap(), nullptr);
    // With nothing but the flag cleared, the same request succeeds, which pins the earlier refusal
    // on the flag.
    event.MetaData().ClearFlag(MapSimpleEventFlags::FinishPopupShown);
    EXPECT_TRUE(Ui().TryOpenEventScreenFromWidget(event));
    EXPECT_TRUE(Ui().IsOpenFromWinScreen());
}

// The card is collected while the package is whole and tapped after the package has changed, so
// the opening fails at the tap and not at the listing.
TEST_F(MapSimpleWidgetsTest, ATapOnAMapThatCannotOpenLeavesThePlayerOnTheStartScreen) {
    LaunchServed();
    const std::vector<widgets::QuilWidgetDataPair> pairs =
        WidgetsFor({{.setupMode = 0, .widgetProviderMode = Mode::ForcePromo}});
    ASSERT_THAT(pairs, SizeIs(1));
    const auto card = CardOf(pairs[0]);
    ASSERT_NE(card, nullptr);
    // A package that names no map screen.
    auto bundle = std::make_shared<MapSimpleEventBundleData>(*Event()->Bundle());
    bundle->screenSettingsPath.clear();
    Registrar().callbacks.setBundle(std::move(bundle));
    // Calls the card's stored click directly, without building a widget around it.
    card->buttonData->click(*card);
    RunFrames(3);
    EXPECT_EQ(TopMap(), nullptr);
    // A failed opening falls back to the start screen once, and the tap is reported all the same.
    EXPECT_EQ(_adapters.startScreens, 1);
    ASSERT_THAT(Sent("lo_widget_action"), SizeIs(1));

    // The progress card's entry takes the same way, under its own type.
    ClearEvents();
    // The cast to the concrete feature is needed to reach its provider, whose progress click is
    // called here without a progress card being listed.
    auto* feature =
        dynamic_cast<MapSimpleFeatureWinScreenWidgets*>(_type->GetFeature<events::IEventTypeFeatureWinScreenWidgets>());
    ASSERT_NE(feature, nullptr);
    feature->Provider().OnClickProgressWidget(kEventId, *card);
    // The counter runs on from the first tap: 1 before, 2 now.
    EXPECT_EQ(_adapters.startScreens, 2);
    const auto actions = Sent("lo_widget_action");
    ASSERT_THAT(actions, SizeIs(1));
    EXPECT_EQ(actions[0].Param("type"), "progress");
}

// No case expects a progress card in place of the promo: where progress is asked for or already
// made, the event has no card in the list.
TEST_F(MapSimpleWidgetsTest, OnlyASetupThatAsksForThePromoCardListsIt) {
    // The wins bring the event to its state; finished merely asks the loop to verify that they
    // did, and cards is the number expected for that event.
    struct Case {
        const char* name;
        widgets::QuilWidgetSetup setup;
        int wins;
        bool finished;
        size_t cards;
    };
    // CheckEventProgress decides by the wins: 0 give the promo card, 1 gives none. In the last
    // case the promo is limited to game mode 1 while WidgetsFor asks for its default 0, so nothing
    // is listed.
    const std::vector<Case> cases{
        {"promo asked", {.setupMode = 0, .widgetProviderMode = Mode::ForcePromo}, 0, false, 1},
        {"a completed event's promo", {.setupMode = 0, .widgetProviderMode = Mode::ForcePromo}, 7, true, 1},
        {"progress asked", {.setupMode = 0, .widgetProviderMode = Mode::ForceProgress}, 0, false, 0},
        {"no progress yet", {.setupMode = 0, .widgetProviderMode = Mode::CheckEventProgress}, 0, false, 1},
        {"progress made", {.setupMode = 0, .widgetProviderMode = Mode::CheckEventProgress}, 1, false, 0},
        {"another mode", {.setupMode = 2, .widgetProviderMode = Mode::ForcePromo}, 0, false, 0},
        {"not in this game mode",
         {.setupMode = 0, .gameModeForPromoWidget = std::vector<int>{1}, .widgetProviderMode = Mode::ForcePromo},
         0,
         false,
         0},
    };
    // Raised before use, so the seven cases run on kEventId + 1 to kEventId + 7.
    uint32_t eventId = kEventId;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An event of its own for each case: the one before leaves with its configuration.
        MapSimpleEvent& event = LaunchServed(Config(++eventId));
        // Seen, so that a completed map stays to show its finish.
        event.OnBannerShown("");
        Win(event, c.wins);
        if (c.finished) {
            // Looked up anew, since a completed event may be removed; the null check keeps the
            // state check from reading a missing one.
            ASSERT_NE(Event(eventId), nullptr);
            ASSERT_TRUE(IsFinished(Event(eventId)->GeneralState()));
        }
        size_t cards = 0;
        // Counts just the cards of this case's event: the comparison adds 1 for a match and 0
        // otherwise.
        for (const widgets::QuilWidgetDataPair& pair : WidgetsFor({c.setup}))
            cards += pair.data->id.ItemId() == eventId;
        EXPECT_EQ(cards, c.cards);
    }
}

TEST_F(MapSimpleWidgetsTest, AnEventWithoutItsPromoLookGetsNoCardWhileTheOthersKeepTheirs) {
    LaunchServed();
    const events::MasterConfigEvent other = Config(kEventId + 1);
    // Both configurations are delivered together, because an event whose configuration is left out
    // of a delivery goes away.
    Deliver({Config(), other});
    // Its package holds no promo asset.
    Registrar(kEventId + 1).callbacks.setBundle(std::make_shared<MapSimpleEventBundleData>());
    Registrar(kEventId + 1).RegisterAll(Balance({3, 4}));
    // The second event is otherwise ready for its full UI, so the absent promo asset is what costs
    // it the card.
    ASSERT_TRUE(Event(kEventId + 1)->IsCanShowFullUi());
    const std::vector<widgets::QuilWidgetDataPair> pairs =
        WidgetsFor({{.setupMode = 0, .widgetProviderMode = Mode::ForcePromo}});
    ASSERT_THAT(pairs, SizeIs(1));
    EXPECT_EQ(pairs[0].data->id.ItemId(), kEventId);
}

// The reminders' link: its target in any case, the named map or else the first that can open, and a report of each
// try; a link for another type is not the map's and sends nothing.
TEST_F(MapSimpleWidgetsTest, AMapLinkOpensTheNamedMapOrTheFirstThatCanOpen) {
    LaunchServed();
    auto* links = _type->GetFeature<events::IEventTypeFeatureDeeplink>();
    ASSERT_NE(links, nullptr);
    const std::string id = std::to_string(kEventId);
    EXPECT_FALSE(links->TryOpenByDeeplink(events::EventDeeplink("veltrix://postcard?eventid=" + id)));
    EXPECT_THAT(Events("lo_deeplink"), IsEmpty());

    // A map that is not there: no other is tried.
    const std::string unknown = "veltrix://map?eventid=" + std::to_string(kEventId + 1);
    // Refused although the launched map could open: a valid id that matches no event does not fall
    // back to another map.
    EXPECT_FALSE(links->TryOpenByDeeplink(events::EventDeeplink(unknown)));
    EXPECT_EQ(TopMap(), nullptr);
    auto sent = Sent("lo_deeplink", 0);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].Param("result"), "0");
    EXPECT_EQ(sent[0].Param("url"), unknown);

    // A map whose banner shows while its other packages are still to come does not open from a link.
    const std::string waiting = std::to_string(kEventId + 1);
    Deliver({Config(), Config(kEventId + 1)});
    // Registers the banner alone, which leaves the event between the two conditions asserted next.
    Registrar(kEventId + 1).RegisterBanner();
    ASSERT_TRUE(Event(kEventId + 1)->IsCanShowBanner());
    ASSERT_FALSE(Event(kEventId + 1)->IsCanShowFullUi());
    ClearEvents();
    EXPECT_FALSE(links->TryOpenByDeeplink(events::EventDeeplink("veltrix://map?eventid=" + waiting)));
    RunFrames(2);
    EXPECT_EQ(_host->Windows().GetTop(), nullptr) << "nothing opened, not even the loading screen";
    sent = Sent("lo_deeplink", 0);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].Param("result"), "0");

    // The text 8x is not a number and is treated like a link without an id, opening the first map
    // that can. The second map still waits for its packages, so that is kEventId. The explicit
    // std::string keeps the braced list to one type, which the loop needs.
    for (const std::string& link :
         {"veltrix://MAP?eventid=" + id, std::string("veltrix://map?eventid=8x"), std::string("veltrix://map")}) {
        SCOPED_TRACE(link);
        ClearEvents();
        EXPECT_TRUE(links->TryOpenByDeeplink(events::EventDeeplink(link)));
        RunFrames(2);
        MapSimpleEventScreenVc* map = TopMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->Settings().Placement, "g_event_reminder");
        EXPECT_FALSE(map->Settings().IsFromWinScreen);
        sent = Sent("lo_deeplink");
        ASSERT_THAT(sent, SizeIs(1));
        EXPECT_EQ(sent[0].Param("result"), "1");
        EXPECT_EQ(sent[0].Param("url"), link) << "as received";
        // Back from a map a link opened leads to the start screen.
        const int starts = _adapters.startScreens;
        map->OnBack();
        EXPECT_EQ(_adapters.startScreens, starts + 1);
        EXPECT_EQ(_adapters.winScreenReturns, 0);
        // Takes the window off the stack as well, so the next pass finds the map its own link
        // opened and not this one.
        _host->Windows().Back();
        RunFrames(3);
        ASSERT_EQ(TopMap(), nullptr);
    }
}

// A timed-out map keeps its screen, and the tutorial over it, for its finish popup; once the event is gone its
// tutorial goes with the screen, not left over the start screen.
TEST_F(MapSimpleWidgetsTest, TheTutorialOfAMapThatEndsByTheClockClosesWithItsScreen) {
    // Clears the TutorialShown flag set in SetUp, so that this opening does bring up the tutorial.
    _type->CommonData().SetFlagsEnum(0);
    MapSimpleEvent& event = LaunchServed();
    // Copied now, because the event no longer exists when the last clock step uses it.
    const int64_t finish = event.FinishDate();
    ASSERT_TRUE(Ui().TryOpenEventScreenFromBanner(event));
    RunFrames(2);
    RunFor(1);
    const std::vector<std::string> withTutorial{std::string(MapSimpleEventScreenVc::kScreenId), "map_simple_tutorial"};
    ASSERT_EQ(_host->Windows().ScreenIds(), withTutorial);

    // One minute past the finish: the event is over but still kept, so both windows stay.
    Clock::SetManual(core::FromUnixTimestamp(finish + 60));
    RunFor(1);
    ASSERT_EQ(event.GeneralState(), MapSimpleGeneralState::Finished);
    EXPECT_EQ(_host->Windows().ScreenIds(), withTutorial);
    EXPECT_EQ(_adapters.startScreens, 0);

    // Two days and a minute past the finish (2 * 86400 + 60 seconds) the event is removed, and the
    // frames that follow close its windows.
    Clock::SetManual(core::FromUnixTimestamp(finish + 2 * 86400 + 60));
    RunFor(1);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_host->Windows().ScreenIds(), IsEmpty());
    EXPECT_EQ(_adapters.startScreens, 1);
}

// Opened alone, the tutorial closes with its event too; the caller hears each close once, the player's and the
// termination's.
TEST_F(MapSimpleWidgetsTest, ATutorialWithoutItsScreenClosesWhenItsMapIsGone) {
    MapSimpleEvent& event = LaunchServed();
    const int64_t finish = event.FinishDate();
    // Shared: a tutorial left open hears its close only as the windows go, after this body.
    const auto closes = std::make_shared<int>(0);
    const Action counted{this, [closes] { ++*closes; }};
    ASSERT_TRUE(Ui().OpenTutorialPopup(event, 0, counted, false));
    RunFor(1);
    ASSERT_EQ(_host->TopScreen(), "map_simple_tutorial");
    // The first close is the player's; the second, further down, comes from the clock removing the
    // event.
    _host->Windows().Back();
    RunFor(1);
    EXPECT_EQ(*closes, 1);

    ASSERT_TRUE(Ui().OpenTutorialPopup(event, 0, counted, false));
    RunFor(1);
    Clock::SetManual(core::FromUnixTimestamp(finish + 2 * 86400 + 60));
    RunFor(1);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_host->Windows().ScreenIds(), IsEmpty());
    EXPECT_EQ(*closes, 2);
    // No map screen was open, so the player is not sent to the start screen, unlike when the
    // screen itself closes.
    EXPECT_EQ(_adapters.startScreens, 0);
}

// The reward popup over the screen, which the event does not keep note of, goes with the screen when the event is
// gone.
TEST_F(MapSimpleWidgetsTest, TheScreenAndItsRewardPopupCloseWhenTheMapIsGone) {
    MapSimpleEvent& event = LaunchServed();
    const int64_t finish = event.FinishDate();
    ASSERT_TRUE(Ui().TryOpenEventScreenFromBanner(event));
    RunFor(1);
    AddWinCue();
    const std::vector<MapSimpleEventBalanceReward> coins{
        {.rewardType = uint8_t(events::EventsRewardType::Coins), .level = 1, .amount = 20}};
    ASSERT_TRUE(
        Ui().OpenRewardPopup(event, "ge_screen", std::nullopt, coins, events::kNoRewardsHold, {}, {}, false, 0));
    RunFor(1);
    // The ids run from the bottom window to the top one, so the map comes first and the popup over
    // it second.
    ASSERT_EQ(_host->Windows().ScreenIds(),
              (std::vector<std::string>{std::string(MapSimpleEventScreenVc::kScreenId), "map_simple_reward"}));

    Clock::SetManual(core::FromUnixTimestamp(finish + 2 * 86400 + 60));
    RunFor(1);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_host->Windows().ScreenIds(), IsEmpty());
    // Two windows close, but the start screen is requested once.
    EXPECT_EQ(_adapters.startScreens, 1);
}

}  // namespace
}  // namespace veltrix::map::test
