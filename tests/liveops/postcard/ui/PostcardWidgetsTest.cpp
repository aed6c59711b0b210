/*
 * Runs the postcard type's win screen cards, wallets, banner and popups against a phone's window
 * stack, and checks what opens, what is reported and what closes. The first test looks only at
 * which features exist; the others launch an event through LaunchServed, ask the widgets feature
 * or the UI controller for something, let frames or the clock run, then read the top screen and
 * the sent analytics. A gate must be filled in and handed to the adapters before the launch that
 * uses it. Closing by the clock depends on running time after the clock is moved.
 */
#include <gmock/gmock.h>

#include "../PostcardFixture.h"
#include "engine/scene/Screen.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/notifications/PostcardFeatures.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui/screen/PostcardWindows.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "liveops/postcard/widgets/PostcardWidgets.h"
#include "localization/files/LocalizationFiles.h"
#include "support/engine/UiTest.h"
#include "support/liveops/events_ui/EventScreensHost.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::postcard::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Kind = widgets::WidgetSelectionHelper::WidgetType;

/// The postcard type with the game's own halves and features, its events' Resources as the back end serves them,
/// and a phone's window stack for the screen that a tapped card opens.
class PostcardWidgetsTest : public PostcardFixture {
protected:
    void SetUp() override {
        // A portrait phone whose safe area covers the whole screen, set before the fixture and the
        // windows are built.
        Screen::SetMetrics({.size = {375, 800}, .safeArea = {0, 0, 375, 800}});
        PostcardFixture::SetUp();
        _host.emplace(_adapters);
        StartTypeWith(&PostcardParts::Make);
        PostcardWindows::Bind(*_type);
        // The game's click, of the shipped sounds.
        _type->Sounds()->Initialize("button_click");
        // The hook gives an event's packages the real screen opener, so that an opening ends in
        // the event screen on the host's windows.
        _packages->extend = [](PostcardEvent& event, PostcardEventPackages& packages) {
            packages.screenOpener = std::make_shared<PostcardEventScreenOpener>(event, nullptr);
        };
        // Seen before: an opening plays no onboarding.
        _type->CommonData().SetFlag(PostcardCommonFlags::TutorialShown, true);
    }
    void TearDown() override {
        // The windows go first, while the type and its events still exist for whatever is left
        // open in them.
        _host.reset();
        // The events let go of the gate before it goes.
        _type.reset();
        // The gate is a member of this class and is destroyed before the members of the base
        // fixture, so the adapters must drop their pointer to it here.
        _adapters.gradual = nullptr;
        PostcardFixture::TearDown();
    }

    /// Delivered with the served seaside Resources and texts in place, and registered.
    PostcardEvent& LaunchServed(std::shared_ptr<const PostcardEventBalanceData> balance, bool gradualPopup = false) {
        // Bundle data and texts are handed over between the delivery and RegisterAll, so that
        // registration finds both in place.
        const events::MasterConfigEvent config = Config();
        Deliver({config});
        const BundlePtr resources = ServeResources(config, "107_resources.bundle");
        // A method that returns a value cannot use ASSERT, so the failure is recorded here and the
        // branch below guards the use.
        EXPECT_NE(resources, nullptr);
        if (resources) {
            Registrar().callbacks.setBundle(
                resources->LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData));
        }
        const auto texts = Server().Content().Find("liveops/events/107_localization.bundle");
        if (texts) {
            auto swaps = std::make_shared<PostcardLocalizationKeysSwapDictionary>(std::nullopt);
            // Initialised before it is moved into the localization, as the pointer here is empty
            // afterwards.
            swaps->InitDictionary();
            _type->Localization()->AddEventLocalizationFull(
                kEventId,
                localization::LocalizationTextFiles::Load(*Bundle::LoadFromBytes(texts->bytes),
                                                          Constants::BundlePath::LocalizationData),
                std::move(swaps));
        }
        // Set before RegisterAll, so that the events it registers see the choice.
        Registrar().gradualPopup = gradualPopup;
        Registrar().RegisterAll(std::move(balance));
        // Drops what the launch itself reported, so that a test counts only the analytics it
        // causes.
        ClearEvents();
        // The reference is good only while the event lives. Tests that outlast it copy FinishDate
        // first and then ask Event() again.
        return *Event();
    }

    // Hands the setups to the running type's feature and returns it. The lists of cards and
    // wallets that a test then asks for follow these setups, so they must be set first.
    events::IEventTypeFeatureWinScreenWidgets& Widgets(std::vector<widgets::QuilWidgetSetup> setups) {
        auto* feature = _type->GetFeature<events::IEventTypeFeatureWinScreenWidgets>();
        EXPECT_NE(feature, nullptr);
        feature->SetupWidgetLogic(setups);
        return *feature;
    }
    /// The one card listed, as the win screen would build it.
    std::shared_ptr<widgets::QuilBaseWidgetData> OnlyCard(const std::vector<widgets::QuilWidgetDataPair>& pairs) {
        // Any other count fails the test but returns null instead of stopping it, so callers
        // assert the result before they use it.
        EXPECT_THAT(pairs, SizeIs(1));
        if (pairs.size() != 1) return nullptr;
        return std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(pairs[0].data);
    }
    // Null when the card's content is of another kind, such as that of a progress card.
    static std::shared_ptr<widgets::QuilPromoWidgetContentData> PromoOf(const widgets::QuilBaseWidgetData& card) {
        return std::dynamic_pointer_cast<widgets::QuilPromoWidgetContentData>(card.contentData.data);
    }
    /// Builds the pair under the windows, as the win screen does, and says whether it built.
    bool Builds(const widgets::QuilWidgetDataPair& pair) {
        // The template is instantiated first and given its data second. Content is looked at only
        // after two frames, so a widget that appears without content counts as not built.
        auto* widget = pair.widgetTemplate.Instantiate<widgets::QuilBaseWidgetController>(_host->Windows().GetNode());
        if (!widget) return false;
        widget->Initialize(pair.data);
        RunFrames(2);
        return widget->Content() != nullptr;
    }
    std::string TopScreen() const { return _host->TopScreen(); }

    std::optional<veltrix::test::EventScreensHost> _host;
    GradualGate _gate;
};

TEST_F(PostcardWidgetsTest, TheTypesFeaturesComeWithItsStartAndTheWidgetsContentBeforeIt) {
    const auto features = [](const PostcardController& type) {
        // One flag for each feature, in a fixed order: notifications, deeplink, win screen
        // widgets, levels. Comparing the whole vector tells in one check that all are there or
        // none.
        return std::vector<bool>{type.GetFeature<events::IEventTypeFeatureNotifications>() != nullptr,
                                 type.GetFeature<events::IEventTypeFeatureDeeplink>() != nullptr,
                                 type.GetFeature<events::IEventTypeFeatureWinScreenWidgets>() != nullptr,
                                 type.GetFeature<events::IEventTypeFeatureAnyLevels>() != nullptr};
    };
    EXPECT_EQ(features(*_type), std::vector<bool>(4, true));
    // The lookup by interface and the type's own accessor must give the same object, or setups
    // made through one would be missed by the other.
    EXPECT_EQ(_type->GetFeature<events::IEventTypeFeatureWinScreenWidgets>(), _type->WinScreenWidgets());

    // Bound but never started, as a switched-off type stays: no features, yet the windows reach its widgets.
    std::unique_ptr<PostcardController> off = MakeController(false);
    // Attaching the parts is enough to create the widgets content, but the features are listed
    // only by a start.
    off->Attach(PostcardParts::Make(*off));
    EXPECT_EQ(features(*off), std::vector<bool>(4, false));
    ASSERT_NE(off->WinScreenWidgets(), nullptr);
}

TEST_F(PostcardWidgetsTest, ThePromoCardTakesThePackagesLookAndItsTapOpensTheScreenFromTheWinScreen) {
    PostcardEvent& event = LaunchServed(Balance({4, 4}));
    // The first setup of the event's mode wins: a progress card, which an own-levels event never has, would list
    // nothing.
    auto& feature = Widgets({{.setupMode = 1, .widgetProviderMode = widgets::WidgetProviderMode::ForceProgress},
                             {.setupMode = 0, .widgetProviderMode = widgets::WidgetProviderMode::ForcePromo},
                             {.setupMode = 0, .widgetProviderMode = widgets::WidgetProviderMode::ForceProgress}});
    // The argument is not the setup mode: the keys test below passes 0 as well, while its setup
    // has mode 1.
    const std::vector<widgets::QuilWidgetDataPair> pairs = feature.GetWidgetsList(0);
    const auto card = OnlyCard(pairs);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->additionalData.widgetType, Kind::Promo);
    EXPECT_EQ(card->additionalData.startDataUnix, event.StartDate());
    EXPECT_EQ(card->additionalData.duration, event.Duration());
    const auto promo = PromoOf(*card);
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->type, widgets::QuilPromoWidgetType::DefaultPromo);
    EXPECT_EQ(promo->id.ItemId(), kEventId);
    EXPECT_FLOAT_EQ(promo->contentHeight, 66);
    EXPECT_TRUE(promo->imageScaleForRtl);
    EXPECT_NE(promo->sprite, nullptr) << "the package's picture";
    EXPECT_FALSE(promo->title.empty());
    ASSERT_NE(card->buttonData, nullptr);
    EXPECT_FALSE(card->buttonData->GetButtonText().empty());
    ASSERT_NE(card->timerData, nullptr);
    // The timer holds a time point and the event holds Unix seconds, so one is converted before
    // they are compared.
    EXPECT_EQ(core::ToUnixTimestamp(card->timerData->endDate), event.FinishDate());
    EXPECT_TRUE(Builds(pairs[0]));
    EXPECT_THAT(feature.GetWalletsList(0), IsEmpty()) << "an own-levels event has no wallet";

    // Empties the list of played sounds, so that the next read holds only what the tap played.
    _host->Sounds().TakePlayed();
    const auto [shown, tapped] = ShowAndTap(*card, 1);
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_EQ(shown[0].Param("type"), "promo");
    // The position reported is the 1 passed to ShowAndTap.
    EXPECT_EQ(shown[0].Param("position"), "1");
    EXPECT_EQ(TopScreen(), std::string(PostcardEventScreenVc::kScreenId));
    EXPECT_THAT(_host->Sounds().TakePlayed(), testing::Contains("button_click"));
    ASSERT_THAT(tapped, SizeIs(1));
    EXPECT_EQ(tapped[0].Param("action"), "open");
    EXPECT_EQ(tapped[0].Param("type"), "promo");
    // The event screen opens straight over the win screen, without a detour through the start
    // screen.
    EXPECT_EQ(_adapters.startScreens, 0);
}

TEST_F(PostcardWidgetsTest, AHeldBackEventShowsItsLockedCardAndItsPromoCardOpensNothing) {
    _gate.conditions = {{.conditionId = 3, .currentValue = 2, .targetValue = 5}};
    _adapters.gradual = &_gate;
    // The second argument turns on the gradual launch popup. Together with the gate set above it
    // makes this a held event, which the next assertion confirms before the cards are looked at.
    PostcardEvent& event = LaunchServed(Balance({4, 4}), true);
    ASSERT_TRUE(event.GradualLaunch() && event.GradualLaunch()->IsConditionsExist());

    // The game asks for no progress card in this mode: past the lock, the promo card.
    auto& feature = Widgets({{.setupMode = 0,
                              .gameModeForProgressWidget = std::vector<int>{},
                              .widgetProviderMode = widgets::WidgetProviderMode::CheckGameMode}});
    EXPECT_THAT(feature.GetWidgetsList(0), IsEmpty()) << "no card while the launch holds the banner back";

    // Locked while the player has not yet seen the condition's progress.
    _gate.banner = true;
    // The gate's flag is changed before the signal is raised, so that a listener reading the gate
    // finds the new value.
    _gate.BannerShowConditionReached.Raise();
    ASSERT_EQ(event.GeneralState(), PostcardGeneralState::Active);
    ASSERT_TRUE(event.IsCanShowFullUi());
    // The preconditions of the locked card: the event is active, its full UI may show and the lock
    // is still due. A failure here points at the launch, not at the card.
    ASSERT_TRUE(PostcardFeatureWinScreenWidgets::IsLockedDue(event));
    std::vector<widgets::QuilWidgetDataPair> pairs = feature.GetWidgetsList(0);
    auto card = OnlyCard(pairs);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->additionalData.widgetType, Kind::Locked);
    EXPECT_EQ(card->buttonData, nullptr) << "nothing to open";
    auto promo = PromoOf(*card);
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->type, widgets::QuilPromoWidgetType::Locked);
    EXPECT_NE(promo->sprite, nullptr);
    EXPECT_FLOAT_EQ(promo->lockedStateData.startSliderValue, 0);
    // The slider runs from what the player has seen, nothing yet, to the reached share: 2 of 5 is
    // 0.4.
    EXPECT_FLOAT_EQ(promo->lockedStateData.finalSliderValue, 0.4f);
    EXPECT_TRUE(Builds(pairs[0]));
    const CardRecords locked = ShowAndTap(*card, 1);
    ASSERT_THAT(locked.shown, SizeIs(1));
    EXPECT_EQ(locked.shown[0].Param("type"), "locked");

    // Its slider played: the value is remembered, so the next list shows the promo card in its locked state.
    promo->lockedStateData.onAnimate();
    EXPECT_EQ(event.Progress().EventData().gradualLaunchShownValues.at(3), 2u);
    EXPECT_FALSE(event.MetaData().HasFlag(PostcardEventFlags::GradualAnimationShown));
    // The kind of card is decided when the list is made, so a stored value shows only in a new
    // list.
    pairs = feature.GetWidgetsList(0);
    card = OnlyCard(pairs);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->additionalData.widgetType, Kind::Promo);
    promo = PromoOf(*card);
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->type, widgets::QuilPromoWidgetType::Locked);
    // The start has moved to the remembered 2 of 5, so the bar does not play the same stretch
    // again.
    EXPECT_FLOAT_EQ(promo->lockedStateData.startSliderValue, 0.4f);
    const CardRecords held = ShowAndTap(*card, 1);
    // No window means an empty name. The tap on a held card opens nothing and reports no action
    // either.
    EXPECT_EQ(TopScreen(), "");
    EXPECT_THAT(held.tapped, IsEmpty());
}

TEST_F(PostcardWidgetsTest, AKeysEventShowsItsProgressCardAndItsWalletOncePerIncomeWhichTheBoostDoubles) {
    PostcardEvent& event = LaunchServed(Balance({4, 4}, true));
    PostcardEventProgressCurrencyController& keys = event.Progress().Currency();
    // Finishing this level earns 3 keys, which the type keeps as the last income until a wallet
    // shows them.
    keys.FinishLevel(0, 0, nullptr, true);
    ASSERT_EQ(keys.LastAnyLevelIncome(), 3u);
    // Read after the income, so it already includes the 3 keys. The wallet has to count from this
    // value less 3 up to this value.
    const uint32_t balance = keys.CurrentBalance();

    // An event with keys matches setups of mode 1, where the events with their own levels matched
    // mode 0.
    auto& feature = Widgets({{.setupMode = 1,
                              .widgetProviderMode = widgets::WidgetProviderMode::ForceProgress,
                              .enableRewardedForWalletWidget = true}});
    const std::vector<widgets::QuilWidgetDataPair> pairs = feature.GetWidgetsList(0);
    const auto card = OnlyCard(pairs);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->additionalData.widgetType, Kind::Progress);
    EXPECT_NE(card->contentData.data, nullptr);
    ASSERT_NE(card->buttonData, nullptr);
    EXPECT_FALSE(card->buttonData->GetButtonText().empty());
    EXPECT_TRUE(Builds(pairs[0])) << "from the package's templates";

    const auto wallets = feature.GetWalletsList(0);
    ASSERT_THAT(wallets, SizeIs(1));
    // Refers to data that the list above keeps alive. The second list further down makes its own
    // wallet, so this one still has its amount of 3.
    widgets::QuilWalletData& wallet = *wallets[0]->data;
    EXPECT_NE(wallet.icon, nullptr) << "the package's key";
    EXPECT_EQ(wallet.amount, 3);
    EXPECT_EQ(wallet.startAmount, static_cast<int>(balance) - 3);
    // No balance can be -2, so a match shows that the number came from the wallet's request and
    // not from the fallback.
    EXPECT_EQ(wallet.updateAmountRequest.Or(-2, wallet), static_cast<int>(balance));
    EXPECT_EQ(keys.LastAnyLevelIncome(), 0u) << "shown once for each income";
    // Making the first list used up the income. A repeat still lists a wallet but with nothing to
    // add, so the same keys are not shown twice.
    const auto again = feature.GetWalletsList(0);
    ASSERT_THAT(again, SizeIs(1)) << "the setup still asks for it";
    EXPECT_EQ(again[0]->data->amount, 0);

    wallet.analyticsData->walletScreenPosition = 2;
    ClearEvents();
    wallet.analyticsData->showCollectWindow(wallet);
    const auto collectShown = Sent("lo_widget");
    ASSERT_THAT(collectShown, SizeIs(1));
    EXPECT_EQ(collectShown[0].Param("type"), "currency");
    EXPECT_EQ(collectShown[0].Param("value"), "3") << "the wallet's amount with its modifiers";
    // The report of the tap carries the amount before the boost, 3, not the doubled one. The keys
    // themselves are added by the collect callback further down.
    wallet.analyticsData->clickOnReward(wallet);
    const auto boosted = Sent("lo_widget_action");
    ASSERT_THAT(boosted, SizeIs(1));
    EXPECT_EQ(boosted[0].Param("action"), "double_currency");
    EXPECT_EQ(boosted[0].Param("type"), "currency");
    EXPECT_EQ(boosted[0].Param("value"), "3");
    EXPECT_EQ(boosted[0].Param("boosters"), "double_currency");
    // The boosted collect adds (multiplier - 1) x the amount rounded up, from the wallet's game mode; a multiplier of
    // 1 adds nothing and still reports the boosted collect.
    wallet.analyticsData->gameMode = 4;
    // With an amount of 3: 2.0 adds 3, 1.5 adds 1.5 rounded up to 2, 1.1 adds 0.3 rounded up to 1,
    // and 1.0 adds 0.
    for (const auto& [multiplier, added] :
         {std::pair{2.0f, 3u}, std::pair{1.5f, 2u}, std::pair{1.1f, 1u}, std::pair{1.0f, 0u}}) {
        ClearEvents();
        // Read anew in each round, because the rounds before it have already raised the balance.
        const uint32_t before = keys.CurrentBalance();
        wallet.OnWalletCollectReward(multiplier);
        EXPECT_EQ(keys.CurrentBalance(), before + added) << multiplier;
        const auto got = Sent("lo_currency_got");
        ASSERT_THAT(got, SizeIs(1)) << multiplier;
        EXPECT_EQ(got[0].Param("value"), std::to_string(added));
        // The source is the game mode set on the wallet above, sent as text.
        EXPECT_EQ(got[0].Param("source"), "4");
        EXPECT_EQ(got[0].Param("boosters"), "rewarded");
    }

    // The card listed at the start still works after the wallet's collects, and its tap opens the
    // screen as the promo card's does.
    const auto [shown, tapped] = ShowAndTap(*card, 1);
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_EQ(shown[0].Param("type"), "progress");
    EXPECT_EQ(TopScreen(), std::string(PostcardEventScreenVc::kScreenId));
    ASSERT_THAT(tapped, SizeIs(1));
    EXPECT_EQ(tapped[0].Param("type"), "progress");
}

// A tap on a banner that the gate still holds opens the locked popup; where that popup cannot open the screen opens
// instead, and once the gate has passed and its change has played the tap goes straight to the screen.
TEST_F(PostcardWidgetsTest, ALockedBannersTapOpensTheLockedPopupOrTheScreenWhenThatCannotOpen) {
    // Open from the start, so the banner can show while the conditions, 2 of 5, still keep it
    // locked.
    _gate.banner = true;
    _gate.conditions = {{.conditionId = 3, .currentValue = 2, .targetValue = 5}};
    _adapters.gradual = &_gate;
    PostcardEvent& event = LaunchServed(Balance({4, 4}), true);
    PostcardEventUiBanner* banner = &ShowBanner(_host->Windows().GetNode(), event);
    Node* node = banner->GetNode();
    // Gives the node an area for the tap to land in.
    node->SetSize({160, 220});
    ASSERT_EQ(banner->CurrentBannerState(), PostcardEventUiBanner::BannerState::Locked);
    // Returns the screen that the tap left on top. The name is read before Back closes the window,
    // so every call starts from an empty stack, and each tap must report exactly one click.
    const auto tap = [&] {
        ClearEvents();
        veltrix::test::Tap(*this, node);
        RunFor(1);
        EXPECT_THAT(Sent("lo_banner_click"), SizeIs(1));
        const std::string top = TopScreen();
        _host->Windows().Back();
        RunFor(1);
        return top;
    };
    EXPECT_EQ(tap(), std::string(Constants::Ui::ScreenNameGradualLaunchLocked));

    // A package without the popup's background cannot show it.
    const auto served = std::make_shared<PostcardEventBundleData>(*event.Bundle());
    auto bare = std::make_shared<PostcardEventBundleData>(*served);
    bare->gradualLaunchLockedPopupBackgroundSettingsPath.clear();
    Registrar().callbacks.setBundle(bare);
    EXPECT_EQ(tap(), std::string(PostcardEventScreenVc::kScreenId));
    // Opening the screen instead of the popup must not count as passing the lock, or the last tap
    // below would prove nothing.
    ASSERT_EQ(banner->CurrentBannerState(), PostcardEventUiBanner::BannerState::Locked);

    // The full data comes back before the flags are set. The popup could open again, so it is the
    // flags that send the last tap to the screen.
    Registrar().callbacks.setBundle(served);
    event.MetaData().SetFlag(PostcardEventFlags::GradualConditionsPassed |
                             PostcardEventFlags::GradualBannerAnimationShown);
    EXPECT_EQ(tap(), std::string(PostcardEventScreenVc::kScreenId));
    // Removed within the test, with a frame to carry it out, before TearDown drops the type whose
    // event the banner shows.
    Destroy(node);
    RunFrames(1);
}

// Three of five reached: the popup's bar stands at 0.6, and its opening keeps the 3 under the condition before the
// caller hears of it. A condition without an id shows no popup.
TEST_F(PostcardWidgetsTest, TheLockedPopupShowsTheReachedShareAndKeepsItWhenItOpens) {
    _gate.banner = true;
    _gate.conditions = {{.conditionId = 3, .currentValue = 3, .targetValue = 5}};
    _adapters.gradual = &_gate;
    PostcardEvent& event = LaunchServed(Balance({4, 4}), true);
    SubControllerUi* ui = PostcardParts::Ui(*_type);
    ASSERT_NE(ui, nullptr);
    auto& shown = event.Progress().EventData().gradualLaunchShownValues;
    // Starts from nothing shown, so a value found under condition 3 later can only come from the
    // opening.
    shown.clear();
    std::optional<uint32_t> keptWhenOpened;
    ASSERT_TRUE(ui->TryOpenGradualLaunchLockedPopup(event, "g_event_banner_active",
                                                    {this,
                                                     [&] {
                                                         // Looked up while the callback runs. If the value
                                                         // were stored only after the callback, the optional
                                                         // would stay empty and the check below would fail.
                                                         const auto kept = shown.find(3);
                                                         if (kept != shown.end()) keptWhenOpened = kept->second;
                                                     }},
                                                    {}));
    RunFor(1);
    EXPECT_EQ(TopScreen(), std::string(Constants::Ui::ScreenNameGradualLaunchLocked));
    EXPECT_EQ(keptWhenOpened, 3u);
    const auto sliders = _host->Windows().GetNode()->GetComponentsInChildren<Slider>(true);
    // Exactly one slider under the windows, so the one read next is sure to be the popup's bar.
    ASSERT_THAT(sliders, SizeIs(1));
    EXPECT_FLOAT_EQ(sliders[0]->Value(), 0.6f);
    // Closes the popup first, so that the refusal below is due to the condition's id and not to a
    // window already open.
    _host->Windows().Back();
    RunFor(1);

    // The adapters point at this gate, so changing it in place is enough for the event to see a
    // condition without an id.
    _gate.conditions[0].conditionId = 0;
    EXPECT_FALSE(ui->TryOpenGradualLaunchLockedPopup(event, "g_event_banner_active", {}, {}));
}

// The promo's type in the package picks its look, or none; an event timed out with nothing left to watch opens its
// screen from no entry.
TEST_F(PostcardWidgetsTest, ThePromoTakesTheLookItsTypeNamesAndATimedOutEventWithNothingToWatchOpensNoScreen) {
    PostcardEvent& event = LaunchServed(Balance({4, 4}));
    SubControllerUi* ui = PostcardParts::Ui(*_type);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(event.IsCanShowFullUi());
    const auto served = std::make_shared<PostcardEventBundleData>(*event.Bundle());
    using Type = PostcardPromoPopupType;
    // A popup type from the package, whether a popup opens for it, and whether that popup is the
    // gradient one.
    struct Case {
        Type type;
        bool opens;
        bool gradient;
    };
    for (const Case c : {Case{Type::None, false, false}, Case{Type::Default, true, false},
                         Case{Type::DefaultWithCloseButton, true, false},
                         Case{Type::WithGradientAndCloseButton, true, true}, Case{Type::WithGradient, true, true}}) {
        SCOPED_TRACE(int(c.type));
        // Each round changes a fresh copy, so no round inherits a type from the one before and the
        // served data stays as it was.
        auto data = std::make_shared<PostcardEventBundleData>(*served);
        data->promoPopupType = c.type;
        Registrar().callbacks.setBundle(data);
        EXPECT_EQ(ui->OpenPromoPopup(event, "g_event_banner_active", {}, {}, false), c.opens);
        RunFor(1);
        ui::IWindowController* top = _host->Windows().GetTop();
        EXPECT_EQ(top != nullptr, c.opens);
        EXPECT_EQ(dynamic_cast<events_ui::CommonPromoPopupWithGradientVc*>(top) != nullptr, c.gradient);
        // The gradient popup must not pass as the plain one, so exactly one of the two casts
        // succeeds for a type that opens and neither for None.
        EXPECT_EQ(dynamic_cast<events_ui::CommonPromoPopupVc*>(top) != nullptr, c.opens && !c.gradient);
        // Closed in each round, so that the top window of the next round is its own. For None
        // there is nothing to close.
        ui->ClosePromoPopup();
        RunFor(1);
    }
    Registrar().callbacks.setBundle(served);

    // Seen before, the event stays for its finish popup.
    event.MetaData().SetFlag(PostcardEventFlags::ScreenShown);
    // A minute past the finish: late enough for the timeout, early enough for the event to be
    // kept.
    Clock::SetManual(core::FromUnixTimestamp(event.FinishDate() + 60));
    RunFrames(3);
    PostcardEvent* ended = Event();
    ASSERT_NE(ended, nullptr);
    ASSERT_EQ(ended->GeneralState(), PostcardGeneralState::Finished);
    ASSERT_EQ(ended->MetaData().finishReason, PostcardFinishReason::Timeout);
    // No award or reward is waiting to be watched, which is the one case here in which a finished
    // event has nothing to open its screen for.
    ASSERT_FALSE(ended->Progress().IsUnwatchedAward() || ended->Progress().IsUnwatchedReward());
    // Banner, promo popup and direct opening by id are tried in turn, and each must refuse by
    // itself.
    EXPECT_FALSE(ui->TryOpenEventScreenFromBanner(*ended));
    EXPECT_FALSE(ui->TryOpenEventScreenFromPromoPopup(*ended));
    EXPECT_FALSE(ui->OpenEventScreen(ended->EventId(), "g_event_banner_active"));
    RunFor(1);
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(PostcardWidgetsTest, AFirstOpeningWithKeysForSeveralTilesOpensThemOnlyOnceTheTutorialHasClosed) {
    // SetUp marks the tutorial as seen. Only that bit is cleared here, so other common flags stay.
    _type->CommonData().SetFlagsEnum(_type->CommonData().FlagsEnum() & ~PostcardCommonFlags::TutorialShown);
    PostcardEvent& event = LaunchServed(Balance({4, 4}, true));
    ASSERT_TRUE(event.IsThroughProgress());
    event.Progress().Currency().SetCurrency(10, true);
    ASSERT_TRUE(PostcardParts::Ui(*_type)->TryOpenEventScreenFromBanner(event));
    RunFrames(2);
    auto* screen = _host->Windows().GetNode()->GetComponentInChildren<PostcardEventScreenVc>();
    ASSERT_NE(screen, nullptr);
    // The screen is up but holds its tile openings back from its first frames, before the tutorial
    // has appeared on top.
    EXPECT_TRUE(screen->IsWaitTutorial());
    RunFor(1);
    EXPECT_EQ(TopScreen(), std::string(Constants::Ui::ScreenNameTutorial));
    // Lets five more seconds pass to show that the wait does not run out by itself while the
    // tutorial is open.
    FastForward(5);
    EXPECT_FALSE(screen->IsUnlocking());
    EXPECT_EQ(event.Progress().Currency().CurrentBalance(), 10u) << "no key is spent behind the tutorial";

    _host->Windows().Back();
    // The openings start only after the screen's onboarding delay, counted from the close. The
    // extra half second puts the checks past that moment.
    FastForward(PostcardEventScreenVc::kOnboardingDelay + 0.5);
    EXPECT_EQ(TopScreen(), std::string(PostcardEventScreenVc::kScreenId));
    EXPECT_TRUE(screen->IsUnlocking());
    // Eight of the ten keys are gone while the unlocking still runs, so keys are spent ahead of
    // the animation's end.
    EXPECT_EQ(event.Progress().Currency().CurrentBalance(), 2u);
}

// A timed-out event keeps its screen, and the tutorial over it, for its finish popup; once the event is gone its
// tutorial goes with the screen, not left over the start screen.
TEST_F(PostcardWidgetsTest, TheTutorialOfAnEventThatEndsByTheClockClosesWithItsScreen) {
    _type->CommonData().SetFlagsEnum(_type->CommonData().FlagsEnum() & ~PostcardCommonFlags::TutorialShown);
    PostcardEvent& event = LaunchServed(Balance({4, 4}));
    // Copied now, because the event is gone by the time the later clock setting is made from it.
    const int64_t finish = event.FinishDate();
    ASSERT_TRUE(PostcardParts::Ui(*_type)->TryOpenEventScreenFromBanner(event));
    RunFrames(2);
    RunFor(1);
    // Screen ids run from the bottom up, so the tutorial comes second, over the event screen.
    const std::vector<std::string> withTutorial{std::string(PostcardEventScreenVc::kScreenId),
                                                std::string(Constants::Ui::ScreenNameTutorial)};
    ASSERT_EQ(_host->Windows().ScreenIds(), withTutorial);

    // One minute past the finish. The event is finished but still held, so the reference above may
    // be used and both windows must stay.
    Clock::SetManual(core::FromUnixTimestamp(finish + 60));
    RunFor(1);
    ASSERT_EQ(event.GeneralState(), PostcardGeneralState::Finished);
    EXPECT_EQ(_host->Windows().ScreenIds(), withTutorial);
    EXPECT_EQ(_adapters.startScreens, 0);

    // Two days and a minute past the finish, when the event has been removed. From here its
    // reference is dead, so the check goes through Event().
    Clock::SetManual(core::FromUnixTimestamp(finish + 2 * 86400 + 60));
    RunFor(1);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_host->Windows().ScreenIds(), IsEmpty());
    // Closing the event screen sends the player to the start screen, and only once although two
    // windows closed.
    EXPECT_EQ(_adapters.startScreens, 1);
}

// Opened alone, as the info button opens it, the tutorial closes with its event too; the caller hears each close
// once, the player's and the termination's.
TEST_F(PostcardWidgetsTest, ATutorialWithoutItsScreenClosesWhenItsEventIsGone) {
    PostcardEvent& event = LaunchServed(Balance({4, 4}));
    const int64_t finish = event.FinishDate();
    SubControllerUi* ui = PostcardParts::Ui(*_type);
    ASSERT_NE(ui, nullptr);
    // Shared: a tutorial left open hears its close only as the windows go, after this body.
    const auto closes = std::make_shared<int>(0);
    // The same action serves both openings, so the count adds up over them: 1 after the player's
    // Back, 2 after the event's end. A close heard twice would break either check.
    const Action counted{this, [closes] { ++*closes; }};
    ASSERT_TRUE(ui->OpenTutorialPopup(event, 0, counted, false, false));
    RunFor(1);
    ASSERT_EQ(TopScreen(), std::string(Constants::Ui::ScreenNameTutorial));
    _host->Windows().Back();
    RunFor(1);
    EXPECT_EQ(*closes, 1);

    ASSERT_TRUE(ui->OpenTutorialPopup(event, 0, counted, false, false));
    RunFor(1);
    // Jumps straight past the event's removal, with no finished stage run in between.
    Clock::SetManual(core::FromUnixTimestamp(finish + 2 * 86400 + 60));
    RunFor(1);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_host->Windows().ScreenIds(), IsEmpty());
    EXPECT_EQ(*closes, 2);
    // Without an event screen underneath there is nothing to leave, so no start screen is asked
    // for. The tests with the screen open expect one.
    EXPECT_EQ(_adapters.startScreens, 0);
}

// The need-more-keys popup over the screen goes with it when the event is gone, and so does the screen.
TEST_F(PostcardWidgetsTest, TheScreenAndItsNeedMoreKeysPopupCloseWhenTheEventIsGone) {
    // The second argument makes this an event with keys, whose screen can offer more of them.
    PostcardEvent& event = LaunchServed(Balance({4, 4}, true));
    const int64_t finish = event.FinishDate();
    SubControllerUi* ui = PostcardParts::Ui(*_type);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->TryOpenEventScreenFromBanner(event));
    RunFor(1);
    PostcardEvent* live = &event;
    // The action runs as the popup opens and tells the state controller about it, while the event
    // is still alive behind the captured pointer.
    ASSERT_TRUE(ui->TryOpenGetMorePopup(event, "ge_screen",
                                        {this, [live] { live->StateController().OnGetMorePopupOpen(); }}, {}, {}, {}));
    RunFor(1);
    ASSERT_EQ(_host->Windows().ScreenIds(),
              (std::vector<std::string>{std::string(PostcardEventScreenVc::kScreenId), "g_event_need_more_currency"}));

    Clock::SetManual(core::FromUnixTimestamp(finish + 2 * 86400 + 60));
    RunFor(1);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_host->Windows().ScreenIds(), IsEmpty());
    // One request for the start screen, for the screen and its popup together.
    EXPECT_EQ(_adapters.startScreens, 1);
}

// The reward popup over the screen goes with it when the event is gone, and so does the screen.
TEST_F(PostcardWidgetsTest, TheScreenAndItsRewardPopupCloseWhenTheEventIsGone) {
    PostcardEvent& event = LaunchServed(Balance({4, 4}));
    const int64_t finish = event.FinishDate();
    SubControllerUi* ui = PostcardParts::Ui(*_type);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->TryOpenEventScreenFromBanner(event));
    RunFor(1);
    // The callbacks are left empty, so what closes the popup later is the event's end and not an
    // answer from the caller.
    ASSERT_TRUE(ui->OpenRewardPopup(event, "ge_screen", 15, {}, {}, {}, {}, false, 0));
    // The fixture serves no cue for the popup's sound.
    Problems::Clear();
    RunFor(1);
    // The popup's own id is left open: it is enough that one window lies over the event screen.
    ASSERT_EQ(_host->Windows().ScreenIds().size(), 2u);
    ASSERT_EQ(_host->Windows().ScreenIds().front(), std::string(PostcardEventScreenVc::kScreenId));

    Clock::SetManual(core::FromUnixTimestamp(finish + 2 * 86400 + 60));
    RunFor(1);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_host->Windows().ScreenIds(), IsEmpty());
    // As with the keys popup, two windows close but the start screen is asked for once.
    EXPECT_EQ(_adapters.startScreens, 1);
}

}  // namespace
}  // namespace veltrix::postcard::test
