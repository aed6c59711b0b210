/*
 * Checks the event banners of the carousel end to end: a module is started against the local back
 * end, its packages are downloaded, and the banner is built from what the provider lists. The
 * usual path is to set the clock or gate, start and wait, put the event in the wanted state, build
 * the banner, then read its nodes, the event's record or the analytics sent. That order matters,
 * because the start reads the clock and the adapters, and a banner takes its look from the event's
 * flags. Some tests skip the banner and drive the package checks, failure reports, widget
 * templates or countdown formatter directly. Analytics pile up over a test, so those that count
 * reports clear them just before the step under test.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Node.h"
#include "liveops/preparation/EventPreparationAnalytics.h"
#include "liveops/preparation/PreparationFixture.h"
#include "liveops/preparation/banner/EventPreparationTimerFormatter.h"
#include "liveops/preparation/banner/EventPreparationUiBanner.h"
#include "liveops/preparation/banner/PreparationUiBanners.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/ui/PackagesValidator.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "localization/Localize.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;

/// The module's carousel banners over the local back end's packages.
class PreparationBannerTest : public test::PreparationFixture {
protected:
    /// Until the running events show `count` banners.
    bool WaitForBanners(size_t count = 1) {
        // Starts the module as well as waiting for it, so clock, gate and published packages have
        // to be in place before the call. After a kill, the same call begins the next run.
        StartType([](EventPreparationController& type) {
            PreparationUiBanners::Attach(type);
            PreparationPopups::Attach(type);
        });
        return RunUntil([&] { return Banners().GetVisibleBanners().size() >= count; }, 30);
    }
    // The cast is unchecked: it holds only while the module's banner provider is the one that
    // PreparationUiBanners::Attach set at the start.
    PreparationUiBanners& Banners() { return *static_cast<PreparationUiBanners*>(_type->UiBannerProvider()); }
    /// The carousel's view of an event, initialised, shown and subscribed as the carousel does.
    EventPreparationUiBanner* BuildBanner(uint32_t eventId) {
        // Goes through what the provider lists now, so an event without a visible banner gives
        // null and callers have to check for it. The new node hangs under the windows' node and
        // stays there; a second call for the same event builds a second banner.
        for (const banners::BannerCreationData& data : Banners().GetVisibleBanners()) {
            if (data.bannerData->BannerId().itemId != eventId) continue;
            Node* node = data.viewTemplateGetter().Build(_windows->GetNode());
            auto* banner = node->GetComponent<EventPreparationUiBanner>();
            // Initialize, Show and Subscribe come in the carousel's order. The steps are not
            // interchangeable: a promo owed after an unlock, for one, waits for Subscribe, even if
            // the banner has long been shown.
            banner->Initialize(data.bannerData, {}, {});
            banner->Show();
            banner->Subscribe();
            RunFor(0.1);
            return banner;
        }
        return nullptr;
    }
    static void Tap(EventPreparationUiBanner& banner) {
        // Raises the button's signal directly, so neither layout, focus nor hit testing has a say
        // in whether the tap arrives.
        banner.GetNode()->GetComponent<banners::QuilBannerButton>()->Clicked.Raise();
    }
    /// A gate of one condition for every event; it outlives the events that listen to it.
    test::GradualGate& Gate(events::GradualConditionsProgress condition) {
        // Replaces whatever conditions the gate had with the single given one. The tests call it
        // before WaitForBanners, so that the module starts with the gate already among its
        // adapters.
        _gate.conditions = {condition};
        _adapters.gradual = &_gate;
        return _gate;
    }
    /// Holds the event back behind its gate, as its check at the download leaves an event whose package brings the
    /// locked popup.
    void HoldBack() {
        // Needs a live event, hence after WaitForBanners, and has to come before BuildBanner,
        // which then finds the event locked. Clearing both animation flags along with the
        // condition flag means that a later unlock still has its animation to play.
        EventDataController& data = Event()->EventData();
        data.SetFlag(EventFlags::GradualConditionsPassed | EventFlags::GradualAnimationShown |
                         EventFlags::GradualBannerAnimationShown,
                     false);
        data.Save();
    }
    /// The gate opens; the event marks it as its reach step does.
    void Unlock(test::GradualGate& gate) {
        // Sets only the condition flag. The two animation flags stay as they are, which is how a
        // banner can tell an unlock it still has to play from one already shown.
        gate.Unlock();
        Event()->EventData().SetFlag(EventFlags::GradualConditionsPassed, true);
    }
    /// The count of the condition that the banner or the locked popup showed last.
    uint32_t ShownCount(uint32_t conditionId) {
        // Gives 0 both when nothing was ever stored and when the condition has no entry, so a 0
        // alone does not prove that a count of 0 was shown.
        const auto& shown = Event()->EventData().Fields().gradualLaunchShownValues;
        return shown && shown->contains(conditionId) ? shown->at(conditionId) : 0;
    }

    test::GradualGate _gate;
};

// Collects the text of the labels found below the node. Callers look for one text among them, so
// added labels or a changed order do not break the tests.
std::vector<std::string> Texts(const Node& root) {
    std::vector<std::string> texts;
    for (const Label* label : root.GetComponentsInChildren<Label>()) texts.push_back(label->Text());
    return texts;
}

// One holiday runs at a time: the spring scene in spring, the winter one's currency mode in winter.
TEST_F(PreparationBannerTest, ARunningEventGetsAnActiveBannerFromItsPackageWithItsCountdown) {
    Clock::SetManual(kSpringRunning);
    ASSERT_TRUE(WaitForBanners(1));
    const std::vector<banners::BannerCreationData> visible = Banners().GetVisibleBanners();
    ASSERT_EQ(visible.size(), 1u);
    for (const banners::BannerCreationData& data : visible) {
        const PreparationEvent& event = *_type->GetEvent(data.bannerData->BannerId().itemId);
        EXPECT_EQ(data.bannerData->BannerId().subsystemId, kEventTypeId);
        // The banner's start has to be the one in the event's record. The const_cast is there
        // because EventData() is called on an event held by const reference; nothing is changed
        // through it.
        EXPECT_EQ(data.bannerData->startDate, const_cast<PreparationEvent&>(event).EventData().Fields().startTime);
    }

    EventPreparationUiBanner* plain = BuildBanner(kSpringEvent);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->CurrentBannerState(), EventPreparationUiBanner::BannerState::Active);
    // The enum above and the state object are separate things, so the object's class is checked
    // too; the wallet below is reached through it.
    auto* active = dynamic_cast<EventPreparationBannerStateActive*>(plain->CurrentState());
    ASSERT_NE(active, nullptr);
    // The Banner package's own texts name the scene; the countdown runs to the finish.
    EXPECT_THAT(Texts(*plain->GetNode()), testing::Contains("Spring Festival"));
    EXPECT_TRUE(plain->Timer()->GetNode()->IsActiveInHierarchy());
    // Its strategy follows the event: a finish stops and hides the countdown, a running state starts it again.
    _type->GetEvent(kSpringEvent)->StateChanged.Raise(PreparationEventState::Finished);
    // IsActiveSelf shows that the countdown's own node was switched off, not merely a parent. The
    // checks for a visible countdown use IsActiveInHierarchy instead, which also needs the parents
    // to be on.
    EXPECT_FALSE(plain->Timer()->GetNode()->IsActiveSelf());
    // Called on the strategy itself, whereas the finish above was raised on the event. The first
    // therefore also covers the way from the event to the banner, the second only the strategy's
    // reaction.
    plain->Strategy()->OnStateChanged(PreparationEventState::Active);
    EXPECT_TRUE(plain->Timer()->GetNode()->IsActiveInHierarchy());
    EXPECT_FALSE(active->Wallet()->GetNode()->IsActiveSelf()) << "no currency outside the currency mode";
    EXPECT_TRUE(_type->GetEvent(kSpringEvent)->EventData().Fields().isBannerShown);
}

TEST_F(PreparationBannerTest, TheCurrencyModesBannerCarriesItsWalletClearOfItsPicture) {
    Clock::SetManual(kCurrencyRunning);
    ASSERT_TRUE(WaitForBanners(1));
    EventPreparationUiBanner* currency = BuildBanner(kCurrencyEvent);
    ASSERT_NE(currency, nullptr);
    auto* wallet = dynamic_cast<EventPreparationBannerStateActive*>(currency->CurrentState())->Wallet();
    EXPECT_TRUE(wallet->GetNode()->IsActiveSelf());
    EXPECT_EQ(wallet->CurrentValue(), _type->GetEvent(kCurrencyEvent)->Currency().CurrentBalance());
    // The pill carries the scene's token and keeps clear of the picture, whatever the count.
    const Node* icon = wallet->GetNode()->Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->GetComponent<Image>()->GetSprite(), nullptr) << "a pill without its token";
    const Node* picture = currency->CurrentState()->GetNode()->Find("Picture");
    ASSERT_NE(picture, nullptr);
    // One, two and five digits, since the text's length is what could push the pill into the
    // picture.
    for (const uint32_t count : {0u, 20u, 99999u}) {
        SCOPED_TRACE(count);
        wallet->SetValue(count);
        // The new text needs some frames to be laid out; rectangles read straight after SetValue
        // could still be those of the previous count.
        RunFor(0.1);
        EXPECT_FALSE(wallet->GetNode()->WorldRect().Overlaps(picture->WorldRect()));
    }
}

// The spring scene's Banner package colours the backdrop and the play button unlike the template's own white and blue.
TEST_F(PreparationBannerTest, TheBannerTakesItsBackdropAndPlayColoursFromItsEventsTheme) {
    Clock::SetManual(kSpringRunning);
    ASSERT_TRUE(WaitForBanners(1));
    EventPreparationUiBanner* banner = BuildBanner(kSpringEvent);
    ASSERT_NE(banner, nullptr);
    // Red 217, green 72, blue 122. One colour is expected in two places, the backdrop and the play
    // label, so a theme applied to only one of them fails.
    const Color rose = Color::Hex(0xD9487A);
    const Node* backdrop = banner->GetNode()->Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->GetComponent<Graphic>()->GetColor(), rose);
    // The backdrop is looked up under the banner's node but the pill under the current state's, so
    // the colour is checked on the look in use.
    const Node* pill = banner->CurrentState()->GetNode()->Find("Pill");
    ASSERT_NE(pill, nullptr);
    const Label* play = pill->GetComponentInChildren<Label>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetColor(), rose);
}

TEST_F(PreparationBannerTest, ThePackageChecksNameWhatIsMissingWithTheEventAndThePackage) {
    ASSERT_TRUE(WaitForBanners());
    // Drops what the start reported, so that the failures read below come from the direct calls
    // alone. Event 7 is no event of the schedule; the checks only copy its id into their messages.
    ClearEvents();
    // The type and id make up the source of the reports: Resources appears as 2, which with id
    // 10102 gives package_2_10102.
    const events::MasterConfigEventPackage package{.packageType = events::EventPackageType::Resources,
                                                   .packageId = 10102};
    EventPreparationItemsSettings items;
    items.items = {EventPreparationItemSettings{.id = 1}, EventPreparationItemSettings{.id = 2}};
    EventPreparationSpritesGroupsSettings groups;
    // The group covers item 1 but not item 2. Asking for {1} therefore succeeds and gives
    // "village", while the full item list and {1, 2} both fail on item 2.
    groups.spritesGroups = {EventPreparationSpritesGroupSettings{.name = "village", .spritesIds = {1}}};
    std::vector<std::string> names;

    EXPECT_TRUE(PackagesValidator::IsDataValid(true, true, true, true, 7, package));
    // Each false flag adds its own name to one shared message. Here the first and third are false,
    // which gives banner_null,localization_text_files_null in a single report, not two.
    EXPECT_FALSE(PackagesValidator::IsDataValid(false, true, false, true, 7, package));
    EXPECT_FALSE(PackagesValidator::IsDataValid(false, 7, package));
    EXPECT_FALSE(PackagesValidator::IsDataValid(items, nullptr, 7, package));
    EXPECT_FALSE(PackagesValidator::IsDataValid(items, &groups, 7, package));
    EXPECT_TRUE(PackagesValidator::IsDataValidAndGetGroupsNames({1}, groups, 7, package, names));
    EXPECT_THAT(names, testing::ElementsAre("village"));
    EXPECT_FALSE(PackagesValidator::IsDataValidAndGetGroupsNames({1, 2}, groups, 7, package, names));
    EXPECT_FALSE(PackagesValidator::IsDataValid(nullptr, items, {}, 7, package));

    struct Expected {
        const char* reason;
        const char* object;
        const char* message;
    };
    // In the order of the calls above, as they are compared by index. Eight calls give six
    // entries, because the two that succeed report nothing. A null message means that the text is
    // not compared.
    const Expected expected[] = {
        {"invalid_value", "EventPreparationUiBanner", "event_id:7 error:banner_null,localization_text_files_null"},
        {"invalid_value", "EventPreparationScreenView", "event_id:7 error:event_preparation_screen_view_null"},
        {"no_data", "EventPreparationItemsSpritesGroupsSettings", "event_id:7 error:sprites_groups_settings_is_null"},
        {"invalid_value", "EventPreparationItemsSpritesGroupsSettings", nullptr},
        {"no_data", "EventPreparationItemsSpritesGroupsSettings", "event_id:7 error:groups_names_for_ids_is_null"},
        {"invalid_value", "balance", nullptr},
    };
    const auto failures = HandledFailures();
    // Has to stop the test on a mismatch: the loop runs over the failures, and one too many would
    // read past the end of the expected array.
    ASSERT_EQ(failures.size(), std::size(expected));
    for (size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(expected[i].object);
        EXPECT_EQ(failures[i].Param("source"), "package_2_10102");
        EXPECT_EQ(failures[i].Param("reason"), expected[i].reason);
        EXPECT_EQ(failures[i].Param("object"), expected[i].object);
        if (expected[i].message) EXPECT_EQ(failures[i].Param("message"), expected[i].message);
    }
}

TEST_F(PreparationBannerTest, TheModulesHandledFailuresCarryItsNameVersionAndSourceInEachForm) {
    ClearEvents();
    using Reason = events::ExceptionReason;
    const events::MasterConfigEventPackage package{.packageType = events::EventPackageType::Resources,
                                                   .packageId = 10102};
    // The three forms differ in how the source is made: a plain name is taken as it is, a package
    // gives its type's number and its id, and a bare type gives the type's name, as in
    // package_Levels.
    EventPreparationAnalytics::GameHandledException("PreparationScreens", Reason::no_data, "field", "event_id:7");
    EventPreparationAnalytics::GameHandledException(package, Reason::invalid_value, "balance", "");
    EventPreparationAnalytics::GameHandledException(events::EventPackageType::Levels, Reason::parse_error, "",
                                                    "event_id:7");

    struct Expected {
        const char* source;
        const char* reason;
        const char* object;
        const char* message;
    };
    const Expected expected[] = {
        {"PreparationScreens", "no_data", "field", "event_id:7"},
        {"package_2_10102", "invalid_value", "balance", nullptr},
        {"package_Levels", "parse_error", nullptr, "event_id:7"},
    };
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), std::size(expected));
    for (size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(expected[i].source);
        // The whole parameter set is taken because contains tells a key that was left out from one
        // sent with an empty text, which comparing texts might not. A null in the table here means
        // that the key must be absent, unlike in the package checks.
        const Json params = failures[i].Params();
        EXPECT_EQ(failures[i].Param("module"), "holiday");
        EXPECT_EQ(failures[i].Param("version"), "2.12.7");
        EXPECT_EQ(failures[i].Param("source"), expected[i].source);
        EXPECT_EQ(failures[i].Param("reason"), expected[i].reason);
        // An empty object or message is left out.
        EXPECT_EQ(params.contains("object"), expected[i].object != nullptr);
        EXPECT_EQ(params.contains("message"), expected[i].message != nullptr);
        if (expected[i].object) EXPECT_EQ(failures[i].Param("object"), expected[i].object);
        if (expected[i].message) EXPECT_EQ(failures[i].Param("message"), expected[i].message);
    }
}

TEST_F(PreparationBannerTest, TheResourcesPackageGivesTheWidgetsTheirTemplatesAndIcons) {
    ASSERT_TRUE(WaitForBanners());
    PreparationEvent& event = *_type->GetEvent(kDefaultEvent);
    PreparationScreens& screens = _type->Screens();
    EXPECT_NE(screens.GetWidgetIcon(event), nullptr);
    EXPECT_NE(screens.GetAppIcon(event), nullptr) << "the package asks for its own popup icon";
    const auto [base, content] = screens.GetWidgetTemplates(event);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(base->BuilderName(), "EventPreparationBaseWidget");
    EXPECT_EQ(content->BuilderName(), "EventPreparationWidgetContent");
    const auto promo = screens.GetPromoWidgetScriptable(event);
    ASSERT_NE(promo, nullptr);
    EXPECT_FALSE(promo->Sprite.empty());
    // No ClearEvents came before, so this covers the start as well as the lookups above: a
    // template or icon may not be found at the price of a reported failure.
    EXPECT_THAT(HandledFailures(), testing::IsEmpty());
}

TEST_F(PreparationBannerTest, ALockedBannerSlidesToTheCountItStoresAndUnlocksIntoTheActiveLookOnce) {
    test::GradualGate& gate = Gate({.conditionId = 3, .currentValue = 4, .targetValue = 10});
    ASSERT_TRUE(WaitForBanners());
    // Gate, start, hold back, build: built before the hold back, the banner would not find the
    // event locked.
    HoldBack();
    EventPreparationUiBanner* banner = BuildBanner(kDefaultEvent);
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->CurrentBannerState(), EventPreparationUiBanner::BannerState::Locked);
    auto* locked = dynamic_cast<EventPreparationBannerStateLocked*>(banner->CurrentState());
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->SliderText(), "0/10") << "nothing was shown before";
    EXPECT_THAT(Texts(*banner->GetNode()), testing::Contains("Win levels to unlock the holiday"));

    // In focus, it slides from what it showed to the count, which it stores first.
    banner->SetFocus(true);
    // Read before any frame runs, so the record already holds 4 while the text has yet to move
    // from 0/10.
    EXPECT_EQ(ShownCount(3), 4u);
    // At 0.25 the slide is under way and the text is at neither end; at 0.6 in all it has arrived.
    // A different slide length needs both times changed.
    RunFor(0.25);
    EXPECT_NE(locked->SliderText(), "0/10");
    EXPECT_NE(locked->SliderText(), "4/10");
    RunFor(0.35);
    EXPECT_EQ(locked->SliderText(), "4/10");
    // The button holds the slider and the count side by side, as wide as they need.
    using Button = EventPreparationBannerLockedButtonConfigurator;
    const Button& button = *locked->SliderButton();
    // 4 of 10 fills 0.4 of the slider. The width below follows from the label's measured text,
    // with one spacing between the two parts and the offset on both sides.
    EXPECT_FLOAT_EQ(button.SliderValue(), 0.4f);
    const Label& count = *button.GetNode()->Find("Count")->GetComponent<Label>();
    EXPECT_FLOAT_EQ(button.GetNode()->Width(),
                    Button::kSliderWidth + Button::kSpacing + count.PreferredWidth() + 2 * Button::kOffset);

    // Unlocked while the banner was away: the next show plays the unlock.
    banner->Hide();
    banner->Unsubscribe();
    Unlock(gate);
    EventDataController& data = Event()->EventData();
    ASSERT_TRUE(data.HasFlag(EventFlags::GradualConditionsPassed));
    ASSERT_FALSE(data.HasFlag(EventFlags::GradualBannerAnimationShown)) << "the player saw the lock";
    banner->Show();
    // From 4 to 10 there are six counts to run; after 0.48 three of them are done, hence 7/10.
    RunFor(0.48);
    EXPECT_EQ(locked->SliderText(), "7/10") << "the count runs on to the target evenly";
    // Brings the time since Show to 1.2, where the old look is still leaving; the next step, to
    // 1.55, lies past the swap. Both depend on the length of the unlock animation.
    RunFor(0.72);
    EXPECT_EQ(banner->CurrentBannerState(), EventPreparationUiBanner::BannerState::Locked) << "still leaving";
    RunFor(0.35);
    EXPECT_EQ(banner->CurrentBannerState(), EventPreparationUiBanner::BannerState::Active);
    EXPECT_NE(dynamic_cast<EventPreparationBannerStateActive*>(banner->CurrentState()), nullptr);
    // The locked component went with the old look, so the pointer to it taken earlier must not be
    // used from here on.
    EXPECT_TRUE(banner->GetNode()->GetComponentsInChildren<EventPreparationBannerStateLocked>().empty())
        << "only the Active look remains";
    RunFor(0.5);
    EXPECT_TRUE(data.HasFlag(EventFlags::GradualAnimationShown));
    EXPECT_TRUE(data.HasFlag(EventFlags::GradualBannerAnimationShown));

    // The promo that the unlock owes waits for the banner to be subscribed, then comes a frame later.
    EXPECT_EQ(TopScreen(), "");
    banner->Subscribe();
    ASSERT_TRUE(Opened());
    EXPECT_EQ(TopScreen(), "g_promo_popup");
    CloseAll();

    // Killed and started again, the banner is Active from the start.
    Kill();
    ASSERT_TRUE(WaitForBanners());
    banner = BuildBanner(kDefaultEvent);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->CurrentBannerState(), EventPreparationUiBanner::BannerState::Active);
}

TEST_F(PreparationBannerTest, ADestroyedBannerLetsGoOfThePicturesOnlyItHeld) {
    Gate({.conditionId = 3, .currentValue = 4, .targetValue = 10});
    ASSERT_TRUE(WaitForBanners());
    HoldBack();
    EventPreparationUiBanner* banner = BuildBanner(kDefaultEvent);
    ASSERT_NE(banner, nullptr);
    // One of its pictures is a built-in one that nothing else holds.
    const std::vector<Image*> images = banner->GetNode()->GetComponentsInChildren<Image>();
    ASSERT_FALSE(images.empty());
    const std::vector<std::string> names = engine::Sprites::Names();
    ASSERT_FALSE(names.empty());
    images[0]->SetSprite(engine::Sprites::Get(names[0]));
    // Clears out what was already unused, so that the last sweep can speak for the banner alone.
    // That one has to count 0: a picture that outlived the banner, held by nothing, would be
    // unloaded only then and counted.
    engine::Sprites::UnloadUnused();
    Destroy(banner->GetNode());
    RunFor(0.1);
    EXPECT_EQ(engine::Sprites::UnloadUnused(), 0u) << "the banner's picture went with it";
}

TEST_F(PreparationBannerTest, APreviewOfTheLockedLookCountsInTheGamesMask) {
    // Reads the bundle straight from the built-in assets: no module is started and no event
    // exists, so the locked look has to work from its template and the values passed to Show
    // alone.
    const auto bytes = BuiltInAssets::ReadBytes("server/liveops/events/101_banner.bundle");
    ASSERT_TRUE(bytes);
    const BundlePtr bundle = Bundle::LoadFromBytes(*bytes);
    ASSERT_TRUE(bundle);
    Node* node = EventPreparationBannerStateLocked::Template(bundle->LoadTemplate("banner")).Build(_windows->GetNode());
    auto* preview = node->GetComponent<EventPreparationBannerStateLocked>();
    ASSERT_NE(preview, nullptr);
    // A count of 3 towards a target of 10 has to read 3/10, in the same form as on a running
    // event's banner.
    preview->Show(3, 3, 10, "");
    EXPECT_EQ(preview->SliderText(), "3/10");
}

TEST_F(PreparationBannerTest, ATapExplainsTheLockOrOpensTheScreenFromTheBanner) {
    test::GradualGate& gate = Gate({.conditionId = 3, .currentValue = 2, .targetValue = 10});
    ASSERT_TRUE(WaitForBanners());
    HoldBack();
    EventPreparationUiBanner* banner = BuildBanner(kDefaultEvent);
    ASSERT_NE(banner, nullptr);
    ClearEvents();
    Tap(*banner);
    ASSERT_TRUE(Opened());
    EXPECT_EQ(TopScreen(), "g_locked_popup");
    const auto clicks = Events("lo_banner_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].Param("lo_type"), "holiday");
    // The state is still "ready" although the event is locked and the tap led to the locked popup.
    EXPECT_EQ(clicks[0].Param("state"), "ready");
    CloseAll();

    // Once the lock is gone the same tap opens the event's screen, reported as opened from the banner.
    Unlock(gate);
    // Marks the unlock animation as already shown, so the banner has none left to play and the tap
    // can go straight to the screen. The banner is not rebuilt: the same instance has to change
    // what its tap does.
    Event()->EventData().SetFlag(EventFlags::GradualBannerAnimationShown, true);
    RunFor(0.1);
    ClearEvents();
    Tap(*banner);
    ASSERT_TRUE(Opened());
    EXPECT_EQ(TopScreen(), "ge_screen");
    const auto screens = Events("lo_screen");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens[0].Param("type"), "ge_screen");
    EXPECT_EQ(screens[0].Param("placement"), "banner");
}

TEST_F(PreparationBannerTest, ATapOnABannerPlacedWhileAPackageIsMissingIsStillReportedReady) {
    ASSERT_TRUE(WaitForBanners());
    // A copy taken while all packages are there. It keeps the banner's data and template getter
    // usable whatever the provider lists after the removal.
    const std::vector<banners::BannerCreationData> visible = Banners().GetVisibleBanners();
    ASSERT_FALSE(visible.empty());
    PackagesController& packages = Event()->Packages();
    packages.RemovePackage(*packages.GetDownloadedPackage(events::EventPackageType::Resources));
    ASSERT_FALSE(packages.IsAllPackagesLoaded());
    // The carousel places the banner it was handed before the package went.
    Node* node = visible[0].viewTemplateGetter().Build(_windows->GetNode());
    auto* banner = node->GetComponent<EventPreparationUiBanner>();
    banner->Initialize(visible[0].bannerData, {}, {});
    banner->Show();
    banner->Subscribe();
    RunFor(0.1);
    ClearEvents();
    Tap(*banner);
    const auto clicks = Events("lo_banner_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].Param("state"), "ready");
}

TEST_F(PreparationBannerTest, ABannerPackageWithoutItsViewOrThemesIsReportedAndLeavesTheCacheToBeFetchedAgain) {
    // Its descriptor and texts are there; the view, themes and sounds that the descriptor names are not.
    nlohmann::json texts = {{"um_holiday_title", {"Fair", "Fest", "Feria", "Foire", "Ярмарка", "معرض"}}};
    // Gives every required key six texts, as many as the title has, so that the texts pass their
    // check and only the view, themes and sounds are left to be reported.
    for (const std::string_view key : PackagesValidator::RequiredTexts(EventPackageType::Banner)) {
        texts[std::string(key)] = std::vector<std::string>(6, "text");
    }
    // Has to be published before the module starts, or the start would fetch the complete package.
    // Of the objects that the descriptor names, only the localization files are in the bundle.
    Server().Publish("liveops/events/101_banner.bundle",
                     engine::BundleWriter("101_banner")
                         .AddSettings("EventPreparationBannerData",
                                      R"({"UiBannerPhonePath": "banner", "UiBannerTabletPath": "banner",
                                          "LocalizationTextFilesPath": "EventPreparation_LocalizationFiles",
                                          "ThemesProviderPath": "themes", "SoundEngineSettingsPath": "sounds"})")
                         .AddSettings("EventPreparation_LocalizationFiles", texts.dump())
                         .Finish());
    StartType([](EventPreparationController& type) { PreparationUiBanners::Attach(type); });
    // Picks out the combined check's report by its object, since loading each missing object
    // reports a failure of its own as well. It is evaluated anew at each call, so the wait below
    // sees reports as they arrive.
    const auto reports = [&] {
        std::vector<desktop::AnalyticsEvent> found;
        for (const auto& failure : HandledFailures()) {
            if (failure.Param("object") == "EventPreparationUiBanner") found.push_back(failure);
        }
        return found;
    };
    // The event asks for its banner as soon as it may show one, and the carousel builds it then.
    ASSERT_TRUE(RunUntil([&] { return Event() && Event()->IsBalancePrepared() && !reports().empty(); }, 30));
    EXPECT_EQ(reports()[0].Param("reason"), "invalid_value");
    // Three names in one report; the localization files are not among them because they were
    // packed.
    EXPECT_EQ(reports()[0].Param("message"), "event_id:" + std::to_string(kDefaultEvent) +
                                                 " error:banner_null,themes_provider_null,sound_engine_settings_null");
    for (const banners::BannerCreationData& data : Banners().GetVisibleBanners()) {
        EXPECT_NE(data.bannerData->BannerId().itemId, kDefaultEvent);
    }
    // The broken package no longer counts as downloaded, which is what lets it be fetched again.
    EXPECT_FALSE(Event()->Packages().IsPackageDownloaded(EventPackageType::Banner));
    // Before the check, the first object missing is reported by its name.
    std::vector<desktop::AnalyticsEvent> missing;
    for (const auto& failure : HandledFailures()) {
        if (failure.Param("reason") == "no_data") missing.push_back(failure);
    }
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing[0].Param("object"), "banner");
    EXPECT_EQ(missing[0].Param("message"), "event_id:" + std::to_string(kDefaultEvent));
    // Banner packages carry type number 1 in the source, as Resources ones carry 2. Only the
    // prefix is compared, which leaves the package id open.
    EXPECT_THAT(missing[0].Param("source"), testing::StartsWith("package_1_"));
}

TEST_F(PreparationBannerTest, TheOneUnitCountdownNamesOnlyItsLargestUnitAndSpeaksOnlyWhenItChanges) {
    ASSERT_TRUE(WaitForBanners());
    EventPreparationTimerFormatter formatter("{0} {1}");
    formatter.Initialize(kEventTypeId, kDefaultEvent, "um_holiday_timer_d", "um_holiday_timer_h", "um_holiday_timer_m",
                         "um_holiday_timer_s");
    // The units are looked up the same way as the formatter's keys, so the expected texts hold in
    // whatever language the test runs.
    const std::string h = localization::Localize("um_holiday_timer_h");
    const std::string m = localization::Localize("um_holiday_timer_m");
    const std::string s = localization::Localize("um_holiday_timer_s");
    struct Case {
        TimeSpan left;
        std::optional<std::string> text;
    };
    // The order counts, as one formatter goes through all of them and remembers what it said. 50.5
    // hours gives 50, and 50.2 is still 50, so nothing is returned. 61 minutes is 1 hour, but
    // exactly 60 stays in minutes. Fractions are cut, not rounded: 59.9 seconds reads 59. Below
    // zero the text is empty, which differs from no value: it is a change to show.
    const Case cases[] = {
        {TimeSpan::FromHours(50.5), "50 " + h},   {TimeSpan::FromHours(50.2), std::nullopt},
        {TimeSpan::FromMinutes(61), "1 " + h},    {TimeSpan::FromMinutes(60), "60 " + m},
        {TimeSpan::FromSeconds(59.9), "59 " + s}, {TimeSpan::FromSeconds(59.1), std::nullopt},
        {TimeSpan::FromSeconds(-1), ""},
    };
    for (const auto& [left, text] : cases) {
        SCOPED_TRACE(left.TotalSeconds());
        EXPECT_EQ(formatter.Format(left), text);
    }
    formatter.Reset();
    EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(59.1)), "59 " + s) << "a reset speaks again";
}

}  // namespace
}  // namespace veltrix::preparation
