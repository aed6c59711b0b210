/*
 * Tests the pop-ups and win-screen widgets of the preparation event end to end: a running event
 * opens them, and the checks read the top window, stored flags, colours and analytics events. Most
 * tests call the fixture's Start, which swaps each downloaded Resources package for one built in
 * memory by PopupResources; three call StartType directly to keep the served packages. Stored
 * state is the thread through the cases, because flags and counts written by one step decide
 * whether the next one may show anything. Tests therefore clear recorded events just before the
 * step they measure, and reset flags when they want a second showing.
 */
#include <gmock/gmock.h>

#include "core/files/File.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Problems.h"
#include "engine/ui/controls/Button.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/PreparationFixture.h"
#include "liveops/preparation/banner/PreparationUiBanners.h"
#include "liveops/preparation/popups/PreparationPopupContents.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "liveops/preparation/widgets/EventPreparationWidgets.h"
#include "liveops/preparation/widgets/PreparationWinScreenWidgets.h"
#include "support/localization/BuiltInStrings.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;

// These bytes stand behind both the "app" and the "token" sprite, so the two pictures look the
// same. The tests tell them apart by sprite name, which is why the names must stay different.
constexpr std::string_view kToken =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fc0"/></svg>)";

/// A Resources package with what the popups and widgets read, in place of the back end's.
Bytes PopupResources(EventPreparationPromoPopupType promo,
                     EventPreparationPromoPopupWithGradientContentType gradient =
                         EventPreparationPromoPopupWithGradientContentType::ContentAndBackground) {
    // Each path set here has to match a name given to the writer below, since the event's data
    // refers to the package's assets by these strings. Renaming one side alone leaves a path that
    // leads to nothing in this package.
    EventPreparationData data;
    for (std::string* path : {&data.UiSceneSettingsPath, &data.FieldSettingsPath}) *path = "placeholder";
    // All four tutorial paths lead to one asset with two pages. A tutorial opened from this
    // package has two pages whichever of the paths is chosen, so the page count does not tell
    // which path was read.
    data.TutorialsPath = data.TutorialsAnyLevelPath = data.TutorialsScorePointsPath = "popups/tutorials";
    data.TutorialsCurrencyPath = "popups/tutorials";
    data.FinishContentWinPath = "popups/finish_win";
    data.FinishContentLosePath = "popups/finish_lose";
    data.PromoContentPath = "popups/promo";
    data.LocalizationTextFilesPath = "EventPreparation_LocalizationFiles";
    data.ThemesProviderPath = "EventPreparation_ThemesProvider";
    data.SoundEngineSettingsPath = "EventPreparation_SoundEngineSettingsScriptable";
    data.WinScreenWidgetBasePath = "widgets/widget_base";
    data.WinScreenWidgetContentPath = "widgets/widget_content";
    data.WinScreenPromoWidgetScriptablePath = "widgets/promo_widget";
    data.WalletAnimationSettingsPath = "EventPreparationWalletAnimationSettings";
    // The two arguments of the function end up here. The rest of the package is the same for every
    // look, so both the plain promo blocks and the gradient ones are present even when the chosen
    // look leaves them unused.
    data.promoPopupType = promo;
    data.promoPopupWithGradientContentType = gradient;
    data.PromoWithGradientContentPath = "popups/promo_gradient";
    data.PromoWithGradientBackgroundPath = "popups/promo_background";
    data.WidgetIconScriptablePath = "widget_icon";
    data.AppIconScriptablePath = "app_icon";
    data.useCustomPopupIconFromBundle = true;
    data.GradualLaunchLockedPopupContent = "popups/locked";
    data.GradualLaunchLockedPopupBackgroundSettingsPath = "popups/locked_background";
    BundleWriter writer("resources");
    // The theme holds a value for the gradient top colour and for no other promo colour. The
    // tutorial and promo test depends on that gap, as it expects a report naming the two absent
    // colours; adding them here would break it. The 0x4F8DF0 that other tests compare with is the
    // value written here as "#4F8DF0".
    writer.AddSettings("EventPreparationData", SettingsTypes::ToText(data), "EventPreparationData")
        .AddData("placeholder", ByteView())
        .AddSettings("EventPreparation_LocalizationFiles",
                     R"({"um_holiday_title": ["Test Fair", "Testfest", "Feria", "Foire", "Ярмарка", "معرض"],
                         "um_holiday_gradual_3_popup_text": ["Win {0}", "Win {0}", "Win {0}", "Win {0}", "Win {0}",
                                                             "Win {0}"],
                         "um_holiday_gradual_popup_criterion_mask": ["{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}",
                                                                     "{0}/{1}", "{0}/{1}"],
                         "um_holiday_widget_subtitle": ["Fair", "Fest", "Feria", "Foire", "Ярмарка", "معرض"],
                         "um_holiday_widget_currency_title": ["Stage {0} of {1}", "Stufe {0} von {1}",
                                                              "Etapa {0} de {1}", "Étape {0} sur {1}",
                                                              "Этап {0} из {1}", "المرحلة {0} من {1}"],
                         "um_holiday_widget_description": ["{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}",
                                                           "{0}/{1}"],
                         "um_holiday_widget_button_text": ["Go", "Los", "Ir", "Aller", "Вперёд", "انطلق"],
                         "um_holiday_promo_widget_description_2": ["Win", "Gewinne", "Gana", "Gagne", "Побеждай",
                                                                   "افز"]})")
        .AddSettings("EventPreparation_ThemesProvider",
                     R"({"themes": [{"Key": "light", "IsDefault": true, "Theme": {"colors": {
                         "um_event_preparation_promopopup_gradient_top": "#4F8DF0"}}}]})",
                     "ThemesProvider")
        .AddSettings("EventPreparation_SoundEngineSettingsScriptable", R"({"priority": 127, "sounds": []})")
        .AddSettings("popups/tutorials", R"({"TutorialPages": ["popups/tutorial_1", "popups/tutorial_2"]})",
                     "CommonTutorialSliderPagesScriptable")
        .AddTemplate("popups/tutorial_1", "EventPreparationTutorialSliderPage", R"({"text": "common_ok"})")
        .AddTemplate("popups/tutorial_2", "EventPreparationTutorialSliderPage",
                     R"({"text": "common_ok", "appIcon": true, "currencyIcon": true})")
        .AddSettings("widget_icon", R"({"Sprite": "token"})", "EventPreparationSpriteScriptable")
        .AddSettings("app_icon", R"({"Sprite": "app"})", "EventPreparationSpriteScriptable")
        .AddSprite("app", ByteView(reinterpret_cast<const uint8_t*>(kToken.data()), kToken.size()))
        .AddTemplate("popups/finish_win", "EventPreparationFinishPopupContent", R"({"award": true})")
        .AddSettings("popups/finish_lose", R"({"title": "um_holiday_title"})", "CommonFinishPopupContent")
        .AddTemplate("popups/promo", "EventPreparationPromoContent")
        .AddTemplate("popups/promo_gradient", "EventPreparationPromoWithGradientContent")
        .AddTemplate(
            "popups/promo_background", "EventPreparationPromoWithGradientBackground",
            R"({"picture": "token", "width": 300, "colorKey": "um_event_preparation_promopopup_gradient_top"})")
        .AddTemplate("popups/locked", "EventPreparationGradualLaunchLockedPopupContent",
                     R"({"height": 140, "colorKey": "um_event_preparation_promopopup_gradient_top"})")
        .AddSettings("popups/locked_background",
                     R"({"BackgroundSettings": {"Radius": 12, "Points": [{"ColorKey": "a", "Position": 0}]}})",
                     "CommonPopupBackgroundScriptable")
        .AddSettings("EventPreparationWalletAnimationSettings", R"({"CurrencyFlyIcon": "app"})")
        .AddSprite("token", ByteView(reinterpret_cast<const uint8_t*>(kToken.data()), kToken.size()))
        .AddTemplate("widgets/widget_base", "EventPreparationBaseWidgetController")
        .AddTemplate("widgets/widget_content", "EventPreparationWidgetContent")
        .AddSettings("widgets/promo_widget", R"({"Sprite": "token"})", "EventPreparationPromoWidgetScriptable");
    return writer.Finish();
}

// Gathers the text of the labels under a node, so that a test can ask whether a window shows a
// phrase without knowing which label carries it. Duplicates stay in the list.
std::vector<std::string> Texts(const Node& root) {
    std::vector<std::string> texts;
    for (const Label* label : root.GetComponentsInChildren<Label>()) texts.push_back(label->Text());
    return texts;
}

// Adds a controlled package and the pop-up feature to the shared preparation fixture. The two
// members at the end serve single tests: the host node for an instantiated widget and a launch
// gate that can hold an event back.
class PreparationPopupsTest : public test::PreparationFixture {
protected:
    /// The default-mode event, running, with the package above in place of its Resources.
    bool Start(EventPreparationPromoPopupType promo = EventPreparationPromoPopupType::Default,
               EventPreparationPromoPopupWithGradientContentType gradient =
                   EventPreparationPromoPopupWithGradientContentType::ContentAndBackground) {
        // The pop-ups are attached while the event type is being set up, so the feature is there
        // by the time a test asks for it through Popups().
        StartType([](EventPreparationController& type) { PreparationPopups::Attach(type); });
        // The packages have to be down before the swap, because the file to overwrite is found by
        // the id of the downloaded package. If that takes longer than the limit given here, Start
        // returns false and the test's ASSERT_TRUE stops it.
        if (!RunUntil([&] { return Event() && Event()->Packages().IsAllPackagesLoaded(); }, 30)) return false;
        // The swap covers all live events that have a Resources package at this moment. An event
        // still without one is skipped and would keep the served package, which is why the wallet
        // test calls Start a second time.
        for (PreparationEvent* event : _type->LiveEvents()) {
            const auto package = event->Packages().GetDownloadedPackage(EventPackageType::Resources);
            if (!package) continue;
            core::File::WriteAllBytes(
                events::PackagesUtils::GetPackagePathSaveFull(EventPackageType::Resources, package->packageId),
                PopupResources(promo, gradient));
        }
        // Whatever was recorded while starting is dropped, so a test's first count of events
        // begins at its own steps.
        ClearEvents();
        return true;
    }
    // Plays a killed and relaunched game. Start is called with its defaults, so a test that began
    // with another promo look would come back with the Default one.
    bool Restart() {
        Kill();
        return Start();
    }

    // Dereferences the feature without a check, so it may be called only after a start that
    // attached PreparationPopups.
    PreparationPopups& Popups() { return *_type->GetFeature<PreparationPopups>(); }

    // Filled by the layout in the win-screen widget test and then used as the parent of the
    // instantiated widget.
    Ref<Node> _host;
    // The events that listen to it go at the tear-down, before it does.
    test::GradualGate _gate;
};

// Follows the finish mark through three stages: it is set as the popup opens, it survives a kill,
// and it blocks TryShowFinishWinPopup afterwards. The mark is written at opening rather than at
// closing, so a kill in between cannot lead to a second showing.
TEST_F(PreparationPopupsTest, TheWinPopupShowsOnceEvenAcrossAKillAndKeepsTheEventsSettingsOnlyWhileOpen) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(_type->Screens().OpenFinishWinPopup(*Event(), {}));
    ASSERT_TRUE(Opened());
    EXPECT_EQ(TopScreen(), events_ui::CommonFinishPopupVc::kScreenId);
    EXPECT_TRUE(Event()->HasSettings(SettingsType::Theme, EventPackageType::Resources));
    EXPECT_TRUE(Event()->HasSettings(SettingsType::Sound, EventPackageType::Resources));
    EXPECT_TRUE(Event()->EventData().Fields().needSkipFinishPopup) << "marked as it opens";
    EXPECT_EQ(PreparationPopups::FirstAwardId(), std::optional<uint32_t>(1101)) << "the schedule's only award";
    EXPECT_FALSE(_type->Screens().OpenFinishLosePopup(*Event(), {})) << "never one finish popup over another";

    // Killed while it shows, the game never shows it again.
    ASSERT_TRUE(Restart());
    EXPECT_FALSE(Event()->TryShowFinishWinPopup({}));
    CloseAll();

    // Opening through Screens() succeeds although the mark is set: the mark stops the event's own
    // attempt above, not this direct call. The test uses that to get the popup back and check what
    // closing it releases.
    int closed = 0;
    ASSERT_TRUE(_type->Screens().OpenFinishWinPopup(*Event(), {Owner::Forever(), [&] { ++closed; }}));
    ASSERT_TRUE(Opened());
    // A picture that nothing holds any more goes with the popup.
    const std::vector<std::string> sprites = engine::Sprites::Names();
    ASSERT_FALSE(sprites.empty());
    // Confirms that a listed sprite can really be fetched while the popup is open. Without this,
    // the zero from UnloadUnused further down could also come from a popup that had loaded no
    // picture.
    ASSERT_TRUE(engine::Sprites::Get(sprites.front()));
    CloseAll();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Sprites::UnloadUnused(), 0u) << "released as the popup closed";
    // Closing ends the event's finish, which hides it; what stays of it holds none of the package's settings.
    if (PreparationEvent* event = Event()) {
        EXPECT_FALSE(event->HasSettings(SettingsType::Theme, EventPackageType::Resources));
    }
}

// Covers three things in a row on one event: the tutorial's pages and icons, the two records a
// shown promo leaves, and the report on promo colours the theme lacks.
TEST_F(PreparationPopupsTest, TheTutorialTakesThePagesOfTheEventsModeAndThePromoMarksBothRecords) {
    ASSERT_TRUE(Start());
    // The other event types' tutorials read the same asset type: a game that has shown one still reads this one.
    (void)SettingsTypes::ToText(events_ui::CommonTutorialSliderPagesScriptable{{"tutorials/page_1"}});
    PreparationEvent& event = *Event();
    ASSERT_TRUE(Popups().OpenTutorialPopup(event));
    ASSERT_TRUE(Opened());
    EXPECT_EQ(TopScreen(), "events_tutorial_common");
    EXPECT_EQ(_windows->GetTop()->GetView()->GetComponentsInChildren<EventPreparationTutorialSliderPage>(true).size(),
              2u);
    // The second page shows the popups' icon and the currency's, both of the package.
    Node* view = _windows->GetTop()->GetView();
    // The second template in the package sets both appIcon and currencyIcon, the first sets
    // neither. The lookups from here on go through the page that carries the popup icon, so they
    // read the second page.
    const auto* page = view->GetComponentInChildren<EventPreparationTutorialSliderPageWithAppIcon>(true);
    ASSERT_NE(page, nullptr);
    const SpritePtr& icon = page->GetNode()->Find("Disc/Picture")->GetComponent<Image>()->GetSprite();
    ASSERT_NE(icon, nullptr);
    // "app" comes through the app_icon asset and "token", checked below, through widget_icon.
    // Mixing up the two icon paths would swap the names and fail here.
    EXPECT_EQ(icon->Name(), "app");
    const auto* currency = page->GetNode()->GetComponentInChildren<EventPreparationCurrencyIconSetter>(true);
    ASSERT_NE(currency, nullptr);
    EXPECT_TRUE(currency->GetNode()->IsActiveSelf());
    EXPECT_EQ(currency->GetNode()->GetComponent<Image>()->GetSprite()->Name(), "token");
    CloseAll();

    ASSERT_TRUE(_type->Screens().OpenPromoPopup(event, "g_startscreen", {}));
    ASSERT_TRUE(Opened());
    EXPECT_EQ(TopScreen(), "g_promo_popup");
    EXPECT_TRUE(event.HasSettings(SettingsType::Localization, EventPackageType::Resources));
    EXPECT_THAT(Texts(*_windows->GetTop()->GetView()), testing::Contains("Winter Festival"))
        << "the event's own title before the game's";
    // A shown promo is recorded twice: as a flag of this event and as a bit in the module's
    // additional flags. Code that lets a promo show again has to clear both, as the test about the
    // event's end does.
    EXPECT_TRUE(event.EventData().HasFlag(EventFlags::IsPromoPopupShown));
    EXPECT_NE(_type->Storage().Module().AdditionalFlags() & ModuleFlags::IsPromoPopupShown, 0u);
    CloseAll();

    // The package's theme has one of the three promo colours: one report names the two missing.
    ClearEvents();
    // The theme does hold the top colour, 0x4F8DF0, yet the result is fully transparent black. One
    // missing colour discards the whole set, so a promo is not painted half in the event's colours
    // and half in defaults.
    const EventPreparationPromoColors colors = Popups().GetPromoPopupColors(event);
    EXPECT_EQ(colors.top, Color(0, 0, 0, 0)) << "a missing colour leaves all at the defaults";
    const auto failures = HandledFailures();
    // Two colours are missing but one failure is expected: the names are gathered first and joined
    // with a comma into a single message.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("message"),
              "event_id:" + std::to_string(kDefaultEvent) +
                  ". error: promo popup. has no values for: gradient_bottom,button_shadow");
}

// Goes from the cases that must not open the locked popup to one that opens, and then checks its
// texts, its block, the stored count and its closing when the event finishes.
TEST_F(PreparationPopupsTest, TheLockedPopupStoresTheCountItShowedAndClosesWhenTheEventFinishes) {
    ASSERT_TRUE(Start());
    PreparationEvent& event = *Event();
    const auto data = event.Packages().GetResourcesData();
    ASSERT_TRUE(data);
    // The framework here holds no launch gate: no condition, no popup, and no report.
    ClearEvents();
    // Without a condition in the arguments, this overload has to find one itself, and there is
    // none here. That is an ordinary outcome, so the call returns false and leaves no failure
    // report.
    EXPECT_FALSE(Popups().TryOpenGradualLaunchLockedPopup(event, *data, "g_event_banner_active", {}, {}));
    EXPECT_TRUE(HandledFailures().empty());
    // A target of one asks for its own text, which only the game's strings hold: the event's files have the last say.
    EXPECT_FALSE(Popups().TryOpenGradualLaunchLockedPopup(event, *data, {3, 1, 0}, "g_event_banner_active", {}, {}));
    EXPECT_NE(TopScreen(), "g_locked_popup");

    int closed = 0;
    events_ui::SubControllerUi& framework = events_ui::SubControllerUi::Instance();
    const auto own = std::make_shared<ui::UiSceneSettings>();
    framework.AddSceneSettingsEvent(kEventTypeId, event.EventId(), own);
    // Moves the framework's current settings off the event before the popup opens. The later
    // comparison with "own" then proves that opening the popup made the event's settings current,
    // not that they already were.
    framework.SetCurrent(0, 0);
    // Condition 3 with 3 of 10 reached. The 10 goes into the text "Win {0}", and the 3 is the
    // count stored under the condition's id, as checked further down.
    ASSERT_TRUE(Popups().TryOpenGradualLaunchLockedPopup(event, *data, {3, 10, 3}, "g_event_banner_active", {},
                                                         {Owner::Forever(), [&] { ++closed; }}));
    ASSERT_TRUE(Opened());
    EXPECT_EQ(TopScreen(), "g_locked_popup");
    EXPECT_EQ(framework.SceneSettings().GetCurrent().eventSettings, own) << "the event's own window templates";
    // Only the event's files speak here: their title, and no game's "OK" for the key they lack.
    const std::vector<std::string> texts = Texts(*_windows->GetTop()->GetView());
    EXPECT_THAT(texts, testing::Contains("Winter Festival"));
    EXPECT_THAT(texts, testing::Not(testing::Contains("OK")));
    // The package's block is the locked popup's own, bound to the event and as tall as its template says.
    const auto blocks =
        _windows->GetTop()->GetView()->GetComponentsInChildren<EventPreparationGradualLaunchLockedPopupContent>();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->EventId(), event.EventId());
    // The 300 passed in is the width on offer; the answer of 140 is the "height" in the template's
    // settings, so the block does not derive its height from the width.
    EXPECT_FLOAT_EQ(blocks[0]->ShowAndGetHeight(300), 140);
    const auto halo = blocks[0]->GetNode()->GetComponentsInChildren<events_ui::CommonEventsThemedColorList>();
    ASSERT_EQ(halo.size(), 1u);
    // Alpha is forced to 1 before comparing, since the theme colour is opaque and the halo is not
    // expected to be. Comparing the raw colours would mix the tint with the halo's own
    // transparency.
    EXPECT_EQ(halo[0]->GetNode()->GetComponent<Graphic>()->GetColor().WithAlpha(1), Color::Hex(0x4F8DF0))
        << "in the event's colour, the halo keeping its own alpha";
    framework.RemoveSceneSettingsEvent(kEventTypeId, event.EventId());
    // The map is keyed by condition id. Here id and count are both 3, so the entry reads shown[3]
    // = 3.
    const auto& shown = event.EventData().Fields().gradualLaunchShownValues;
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->at(3), 3u) << "the count it showed, for the widget's slider to start from";

    // The finish is raised by hand on the event's signal, without moving the clock, so what is
    // tested is the popup's reaction to the signal. The time run afterwards lets the window close
    // and the callback arrive, once.
    event.StateChanged.Raise(PreparationEventState::Finished);
    RunFor(1);
    EXPECT_NE(TopScreen(), "g_locked_popup");
    EXPECT_EQ(closed, 1);
}

// Checks the number formatting on the text alone, without opening a window.
TEST_F(PreparationPopupsTest, TheLockedPopupsCountTakesEasternDigitsWhereTheGameUsesThem) {
    ASSERT_TRUE(Start());
    const uint32_t eventId = Event()->EventId();
    // No popup is opened here to bring in the event's strings, so the test adds them itself. The
    // text is looked up by event id, and "Win {0}" comes from the package.
    ASSERT_TRUE(Event()->Packages().TryAddLocalizationSettings(EventPackageType::Resources));
    // A function rather than a stored string, because the text has to be built again after the
    // digit setting changes. The same condition gives "Win 10" first and the same ten in Eastern
    // Arabic digits second.
    const auto text = [eventId] {
        return PreparationPopups::GradualLockedSettings({3, 10, 3}, DateTime(), eventId).localizedText;
    };
    EXPECT_EQ(text(), "Win 10");
    // Works through its lifetime: from this line to the end of the test the game uses Eastern
    // digits. Moving it above the first check would change that result too.
    const test::EasternDigitArabic eastern;
    EXPECT_EQ(text(), "Win \u0661\u0660");
}

// Runs the same ending twice, with the promo on top and with a tutorial over it. In both cases the
// promo must leave and call back once; what differs is what remains on the window stack.
TEST_F(PreparationPopupsTest, ThePromoLeavesAtTheEventsEndAndAWindowThatCameOverItStays) {
    ASSERT_TRUE(Start());
    PreparationEvent& event = *Event();
    EventsDataController& module = _type->Storage().Module();
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered" : "on top");
        // The first pass marks the promo as shown in both records, and
        // TryShowPromoPopupFromStartScreen respects those marks. Clearing both at the start of
        // each pass is what lets the second pass show it again.
        event.EventData().SetFlag(EventFlags::IsPromoPopupShown, false);
        module.SetAdditionalFlags(module.AdditionalFlags() & ~ModuleFlags::IsPromoPopupShown);
        int done = 0;
        ASSERT_TRUE(event.TryShowPromoPopupFromStartScreen({Owner::Forever(), [&] { ++done; }}));
        ASSERT_TRUE(Opened());
        EXPECT_EQ(TopScreen(), "g_promo_popup");
        // As when the player opens the tutorial from the promo's own page, or a purchase fails over it.
        if (covered) {
            ASSERT_TRUE(Popups().OpenTutorialPopup(event));
            ASSERT_TRUE(Opened());
        }

        event.StateChanged.Raise(PreparationEventState::Finished);
        RunFor(1);
        EXPECT_EQ(done, 1);
        // The whole stack is compared, not just the top. With the tutorial on top, a promo left
        // underneath would go unnoticed by TopScreen(), but here the list must hold the tutorial
        // and nothing else.
        EXPECT_THAT(_windows->ScreenIds(),
                    covered ? std::vector<std::string>{"events_tutorial_common"} : std::vector<std::string>{});
        CloseAll();
    }
}

// An event may be set up to have no promo. The refusal must come before the marking, since a mark
// without a showing would count as a promo the player has seen, both for this event and for the
// module.
TEST_F(PreparationPopupsTest, APromoOfLookNoneOpensNothingAndSetsNoFlag) {
    ASSERT_TRUE(Start(EventPreparationPromoPopupType::None));
    EXPECT_FALSE(_type->Screens().OpenPromoPopup(*Event(), "g_startscreen", {}));
    EXPECT_FALSE(Event()->EventData().HasFlag(EventFlags::IsPromoPopupShown));
    EXPECT_EQ(_type->Storage().Module().AdditionalFlags() & ModuleFlags::IsPromoPopupShown, 0u);
}

TEST_F(PreparationPopupsTest, AGradientPromoTakesTheBlocksItsContentTypeNamesAndPutsTheBackgroundBehindItsCard) {
    using enum EventPreparationPromoPopupWithGradientContentType;
    struct Case {
        EventPreparationPromoPopupWithGradientContentType type;
        bool block;
        bool background;
    };
    // Each row gives the content type and whether the content block and the background are
    // expected. For Background, for example, the view must hold no content block and one
    // background.
    for (const auto& [type, block, background] :
         {Case{Content, true, false}, Case{Background, false, true}, Case{ContentAndBackground, true, true}}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Started anew for each row, because the content type is part of the package data and has
        // to be written into the file again.
        ASSERT_TRUE(Start(EventPreparationPromoPopupType::WithGradient, type));
        ASSERT_TRUE(_type->Screens().OpenPromoPopup(*Event(), "g_startscreen", {}));
        ASSERT_TRUE(Opened());
        Node* view = _windows->GetTop()->GetView();
        EXPECT_EQ(view->GetComponentInChildren<EventPreparationPromoWithGradientContent>() != nullptr, block);
        auto* behind = view->GetComponentInChildren<EventPreparationPromoWithGradientBackground>();
        ASSERT_EQ(behind != nullptr, background);
        // The assertion above has already settled whether a background belongs here, so a null at
        // this point is the Content row, which has no colour to check.
        if (behind) {
            EXPECT_EQ(behind->GetNode()->GetComponent<Graphic>()->GetColor(), Color::Hex(0x4F8DF0))
                << "in the event's colour";
        }
        CloseAll();
    }
}

// Follows one won level through the widget: data from the feature, an instantiated card, its show
// event, the fill animation and the stored progress. The last part calls the card's callbacks
// without any widget on screen.
TEST_F(PreparationPopupsTest, AWonLevelFillsTheWinScreenWidgetOfItsSetup) {
    ASSERT_TRUE(Start());
    PreparationEventFeatureWinScreenWidgets feature(*_type);
    const int32_t eventMode = 3;
    EXPECT_TRUE(feature.GetWidgetsList(eventMode).empty()) << "no setup, no widget";
    // The setup ties the progress widget to game mode 3, the same mode that is passed to
    // GetWidgetsList. The level must also be completed before the list is asked for, because the
    // pair carries the progress made by that level.
    feature.SetupWidgetLogic({{.setupMode = 0,
                               .gameModeForProgressWidget = std::vector{eventMode},
                               .widgetProviderMode = widgets::WidgetProviderMode::ForceProgress}});

    events::EventPlayRequest request;
    request.eventType = kEventTypeId;
    request.eventId = kDefaultEvent;
    _type->Levels().EventLevelCompleted(request, 30, {});
    const std::vector<widgets::QuilWidgetDataPair> pairs = feature.GetWidgetsList(eventMode);
    ASSERT_EQ(pairs.size(), 1u);

    // Hosted as the win screen hosts it.
    Node* canvas = ui::Layer(0, ui::Column({}, ui::Element("Host").Width(360).Into(_host))).Build(nullptr);
    auto* widget = pairs[0].widgetTemplate.Instantiate<widgets::QuilBaseWidgetController>(_host);
    ASSERT_NE(widget, nullptr);
    // The order matters: the widget gets its data, is asked whether it has a state to show, and is
    // then shown. Events are cleared between the last two, so the single "lo_widget" counted below
    // belongs to Show.
    widget->Initialize(pairs[0].data);
    ASSERT_TRUE(widget->GetWidgetStateOnShow());
    ClearEvents();
    widget->Show();
    const auto shown = Events("lo_widget");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Param("type"), "progress");
    EXPECT_EQ(shown[0].Param("state"), "active");
    EXPECT_EQ(shown[0].Param("lo_type"), "holiday");
    auto* content = dynamic_cast<EventPreparationWidgetContent*>(widget->Content());
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(widget->HasAnimation());
    const EventPreparationWidgetProgress progress = content->Progress();
    // The card starts from the old progress and knows the new one: 0 now, 1 next. The bar
    // therefore begins empty and moves only when the animation is launched.
    EXPECT_EQ(progress.itemProgress, 0);
    EXPECT_EQ(progress.itemProgressNext, 1);
    EXPECT_FLOAT_EQ(content->Bar()->FillRatio(), 0);
    int done = 0;
    widget->LaunchAnimation({Owner::Forever(), [&] { ++done; }});
    RunFor(1);
    EXPECT_EQ(done, 1);
    // One step of the target: with a target of 4, for example, the bar would stand at 0.25 after
    // the animation.
    EXPECT_FLOAT_EQ(content->Bar()->FillRatio(), 1.f / static_cast<float>(progress.itemTarget));
    EXPECT_EQ(Event()->EventData().Fields().lastAwardedOnWidgetEventProgress, 1) << "the fill plays once";
    // The widget goes, but its data lives on in the pairs, so the card's callbacks can still be
    // called below.
    Destroy(canvas);

    // Before its levels mode is fixed the progress means nothing: the card neither reports nor opens.
    EventDataController& data = Event()->EventData();
    data.SetIsLevelsModeSet(data.Fields().balanceIndex, false);
    const auto card = std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(pairs[0].data);
    ASSERT_NE(card, nullptr);
    ClearEvents();
    card->analyticsData->widgetShow(*card);
    card->buttonData->click(*card);
    EXPECT_THAT(Events("lo_widget"), testing::IsEmpty());
    EXPECT_THAT(Events("lo_widget_action"), testing::IsEmpty());
    EXPECT_EQ(_windows->GetTop(), nullptr);
}

TEST_F(PreparationPopupsTest, AWinScreenWidgetOfAnEventItsLaunchHoldsBackIsLockedAndOpensNothing) {
    // A gate that lets the banner show, so that the widget shows too, and holds the event back.
    _gate.conditions = {{.conditionId = 3, .currentValue = 4, .targetValue = 10}};
    _adapters.gradual = &_gate;
    ASSERT_TRUE(Start());
    EventDataController& data = Event()->EventData();
    // Clears all three flags in one call, so the event counts as not yet through its launch
    // conditions. The test later sets the first two one at a time and expects the promo card to go
    // from Locked to UnlockAnimation to DefaultPromo.
    data.SetFlag(EventFlags::GradualConditionsPassed | EventFlags::GradualAnimationShown |
                     EventFlags::GradualBannerAnimationShown,
                 false);
    // The count was shown before: nothing new for the locked card to play.
    data.Fields().gradualLaunchShownValues.emplace();
    (*data.Fields().gradualLaunchShownValues)[3] = 4;
    data.Save();
    ASSERT_TRUE(Event()->CanShowWidget());

    PreparationEventFeatureWinScreenWidgets feature(*_type);
    const int32_t eventMode = 3;
    // Sets up one provider mode and returns the data of the single card it gives. Later calls
    // still expect one pair, so a new setup replaces the old one. The count is checked with EXPECT
    // because ASSERT cannot be used in a function that returns a value; any other count gives
    // null, and the caller's ASSERT_NE stops the test.
    const auto widgetOf = [&](widgets::WidgetProviderMode mode) -> std::shared_ptr<widgets::QuilBaseWidgetData> {
        feature.SetupWidgetLogic({{.setupMode = 0, .widgetProviderMode = mode}});
        const std::vector<widgets::QuilWidgetDataPair> pairs = feature.GetWidgetsList(eventMode);
        EXPECT_EQ(pairs.size(), 1u);
        return pairs.size() == 1 ? std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(pairs[0].data) : nullptr;
    };
    const auto promo = widgetOf(widgets::WidgetProviderMode::ForcePromo);
    ASSERT_NE(promo, nullptr);
    const auto* look = dynamic_cast<const widgets::QuilPromoWidgetContentData*>(promo->contentData.data.get());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->type, widgets::QuilPromoWidgetType::Locked);
    // The slider ends at the current count over the target: 4 / 10 = 0.4.
    EXPECT_FLOAT_EQ(look->lockedStateData.finalSliderValue, 0.4f);
    ClearEvents();
    promo->analyticsData->widgetShow(*promo);
    ASSERT_THAT(Events("lo_widget"), testing::SizeIs(1));
    EXPECT_EQ(Events("lo_widget")[0].Param("type"), "locked");
    EXPECT_EQ(Events("lo_widget")[0].Param("mode"), "locked");
    promo->buttonData->click(*promo);
    EXPECT_EQ(_windows->GetTop(), nullptr) << "no screen of a held-back event";
    EXPECT_THAT(Events("lo_widget_action"), testing::IsEmpty());

    // Its progress card wears the locked look over the progress.
    const auto progress = widgetOf(widgets::WidgetProviderMode::ForceProgress);
    ASSERT_NE(progress, nullptr);
    const auto* content = dynamic_cast<const EventPreparationWidgetContentData*>(progress->contentData.data.get());
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->PromoData, nullptr);
    EXPECT_EQ(content->PromoData->type, widgets::QuilPromoWidgetType::Locked);

    // Through the gate, the promo plays its unlock once and then opens the screen.
    data.SetFlag(EventFlags::GradualConditionsPassed, true);
    const auto unlocking = widgetOf(widgets::WidgetProviderMode::ForcePromo);
    ASSERT_NE(unlocking, nullptr);
    EXPECT_EQ(dynamic_cast<const widgets::QuilPromoWidgetContentData&>(*unlocking->contentData.data).type,
              widgets::QuilPromoWidgetType::UnlockAnimation);
    data.SetFlag(EventFlags::GradualAnimationShown, true);
    const auto open = widgetOf(widgets::WidgetProviderMode::ForcePromo);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(dynamic_cast<const widgets::QuilPromoWidgetContentData&>(*open->contentData.data).type,
              widgets::QuilPromoWidgetType::DefaultPromo);
    open->buttonData->click(*open);
    EXPECT_THAT(Events("lo_widget_action"), testing::SizeIs(1));
    CloseAll();
    // The package brings no click of its own, and the test game has none to stand in.
    Problems::Clear();
}

// Checks that a level's income is offered once, that the balance stays visible afterwards, and
// that collecting with a factor adds the right amount.
TEST_F(PreparationPopupsTest, ACurrencyEventOffersItsWalletOncePerLevelIncome) {
    // The clock is set before the start, so that the schedule is read at a time when a currency
    // event runs.
    Clock::SetManual(kCurrencyRunning);
    ASSERT_TRUE(Start());
    PreparationEvent* currency = nullptr;
    // Start waits for the packages of the fixture's main event. The currency event's packages may
    // arrive later, after the swap has passed it by, so they are awaited here.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (PreparationEvent* event : _type->LiveEvents()) {
                if (event->IsCurrencyMode() && event->Packages().IsAllPackagesLoaded()) currency = event;
            }
            return currency != nullptr;
        },
        30))
        << "the schedule runs a currency event then";
    ASSERT_TRUE(Start()) << "again, so that the package above is in place for both";
    // The pointer found before the second Start is dropped and looked up again, since it may
    // belong to an event of the previous run.
    currency = nullptr;
    for (PreparationEvent* event : _type->LiveEvents()) {
        if (event->IsCurrencyMode()) currency = event;
    }
    ASSERT_NE(currency, nullptr);

    PreparationEventFeatureWinScreenWidgets feature(*_type);
    EXPECT_TRUE(feature.GetWalletsList(0).empty()) << "no setup, no wallet";
    feature.SetupWidgetLogic({{.setupMode = 1,
                               .widgetProviderMode = widgets::WidgetProviderMode::ForceProgress,
                               .enableRewardedForWalletWidget = true}});
    _type->GetFeature<events::IEventTypeFeatureAnyLevels>()->AnyLevelCompleted("level_1", 0, 1, std::any());
    // Read before the wallets are asked for, because GetWalletsList uses the income up: it is 0
    // right after that call, as checked below.
    const uint32_t income = currency->Currency().LastAnyLevelIncome();
    ASSERT_GT(income, 0u);
    const auto wallets = feature.GetWalletsList(0);
    ASSERT_EQ(wallets.size(), 1u);
    EXPECT_EQ(wallets[0]->data->amount, static_cast<int>(income));
    // The balance already includes the income, and startAmount is the balance before it. With a
    // balance of 50 after an income of 20, the wallet would count from 30 by 20.
    EXPECT_EQ(wallets[0]->data->startAmount + wallets[0]->data->amount,
              static_cast<int>(currency->Currency().CurrentBalance()));
    EXPECT_TRUE(wallets[0]->data->rewardedEnable);
    ASSERT_NE(wallets[0]->data->icon, nullptr);
    EXPECT_EQ(wallets[0]->data->icon->Name(), "token") << "the widget icon, not the one that flies on the screen";
    EXPECT_EQ(currency->Currency().LastAnyLevelIncome(), 0u);
    const auto again = feature.GetWalletsList(0);
    ASSERT_EQ(again.size(), 1u) << "earned before, it still shows its balance";
    EXPECT_EQ(again[0]->data->amount, 0) << "but no new income";

    ClearEvents();
    wallets[0]->data->analyticsData->showCollectWindow(*wallets[0]->data);
    const auto shown = Events("lo_widget");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Param("type"), "currency");
    EXPECT_EQ(shown[0].Param("value"), std::to_string(income));
    wallets[0]->data->analyticsData->clickOnReward(*wallets[0]->data);
    const auto doubled = Events("lo_widget_action");
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_EQ(doubled[0].Param("action"), "double_currency");
    EXPECT_EQ(doubled[0].Param("type"), "currency");
    EXPECT_EQ(doubled[0].Param("value"), std::to_string(income));
    EXPECT_EQ(doubled[0].Param("boosters"), "double_currency");

    // A doubled reward adds as much again.
    const uint32_t before = currency->Currency().CurrentBalance();
    // The first share was credited when the level ended, so a factor of 2 adds one more share, not
    // two. An income of 20 on a balance of 50 gives 70.
    wallets[0]->data->OnWalletCollectReward(2);
    EXPECT_EQ(currency->Currency().CurrentBalance(), before + income);
}

TEST_F(PreparationPopupsTest, ThePromosPlayIsTheFirstClickAndOpensTheScreenFromThePromo) {
    // The served packages, whose screen opens; the menu's banner brings the click's sound.
    StartType([](EventPreparationController& type) {
        PreparationPopups::Attach(type);
        PreparationUiBanners::Attach(type);
    });
    ASSERT_TRUE(IsPrepared());
    // Asking for the banners is part of the preparation, not just a check: the sound used by the
    // click comes with the banner.
    ASSERT_FALSE(_type->UiBannerProvider()->GetVisibleBanners().empty());
    ASSERT_TRUE(_type->Screens().OpenPromoPopup(*Event(), "g_startscreen", {}));
    ASSERT_TRUE(Opened());
    ClearEvents();
    engine::Button* play = nullptr;
    // The button is found by its caption, as its labels are the only thing here that sets it
    // apart. The loop does not stop at a match, so with several matching buttons the last one
    // would be used.
    for (engine::Button* button : _windows->GetTop()->GetView()->GetComponentsInChildren<engine::Button>()) {
        if (testing::Matches(testing::Contains("Play now"))(Texts(*button->GetNode()))) play = button;
    }
    ASSERT_NE(play, nullptr);
    play->Clicked.Raise();
    ASSERT_TRUE(RunUntil([this] { return TopScreen() == "ge_screen"; }, 5));
    const auto steps = Events("lo_onboarding");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].Param("step"), "1.3");
    const auto screens = Events("lo_screen");
    ASSERT_FALSE(screens.empty());
    // The placement names the promo as the place the screen was opened from, not "g_startscreen",
    // from which the promo itself was opened.
    EXPECT_EQ(screens.back().Param("placement"), "g_promo_popup");
}

TEST_F(PreparationPopupsTest, ThePromosGradientStopsTakeTheEventsColoursInOrderOrAllGiveWay) {
    // The served package's theme has the three promo colours.
    StartType([](EventPreparationController& type) { PreparationPopups::Attach(type); });
    ASSERT_TRUE(IsPrepared());
    ClearEvents();
    EventPreparationGradientSettings gradient;
    // The stops are listed from position 1 down to 0, and the result is expected in this same
    // order, so the points are not sorted by position.
    gradient.GradientPoints = {{1, "um_event_preparation_promopopup_gradient_bottom"},
                               {0.5f, ""},
                               {0, "um_event_preparation_promopopup_gradient_top"}};
    const EventPreparationPromoColors colors = Popups().GetPromoPopupColors(*Event(), &gradient);
    EXPECT_EQ(colors.top, Color::Hex(0x5C9BF2));
    ASSERT_EQ(colors.points.size(), 3u);
    EXPECT_EQ(colors.points[0].position, 1);
    EXPECT_EQ(colors.points[0].color, Color::Hex(0x2E6FD8));
    EXPECT_EQ(colors.points[1].color, Color::Clear()) << "a stop without a key stays a default one";
    EXPECT_EQ(colors.points[2].color, Color::Hex(0x5C9BF2));
    EXPECT_TRUE(HandledFailures().empty());

    // This becomes the fourth stop, at index 3, and its key is not in the theme. The report names
    // it by index, as gradient_color_3, rather than by key, and the three good stops are dropped
    // together with the top colour.
    gradient.GradientPoints.push_back({0.2f, "um_event_preparation_promopopup_nowhere"});
    const EventPreparationPromoColors missing = Popups().GetPromoPopupColors(*Event(), &gradient);
    EXPECT_TRUE(missing.points.empty());
    EXPECT_EQ(missing.top, Color(0, 0, 0, 0));
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("message"), "event_id:" + std::to_string(kDefaultEvent) +
                                                ". error: promo popup. has no values for: gradient_color_3");
}

// Covers the lose popup when the time runs out behind an open event screen: held back while the
// screen is up, shown once after it closes, then not again.
TEST_F(PreparationPopupsTest, AtTheTimeOutASeenEventsLosePopupWaitsForTheEventScreenToClose) {
    // The served package, whose lose block is the scene's own.
    StartType([](EventPreparationController& type) { PreparationPopups::Attach(type); });
    ASSERT_TRUE(IsPrepared());
    // The events beside it run on and owe their promos, which would come first.
    for (PreparationEvent* other : _type->LiveEvents()) {
        if (other != Event()) other->EventData().SetFlag(EventFlags::IsPromoPopupShown, true);
    }
    ASSERT_TRUE(_type->Screens().OpenEventScreen(*Event(), "banner", false));
    ASSERT_TRUE(Opened());
    // Goes one hour past the time the event has left, so the new session that follows finds it
    // over and moves it to Finished while its screen is still open.
    Clock::Skip(kRunningLeft + TimeSpan::FromHours(1));
    _type->OnSessionStateChanged(platform::QuilSessionState::started);
    ASSERT_EQ(Event()->EventData().State(), PreparationEventState::Finished);
    EXPECT_FALSE(_type->Ui().TryShowPopup({})) << "never over the event's own screen";
    EXPECT_NE(TopScreen(), events_ui::CommonFinishPopupVc::kScreenId);
    CloseAll();

    // The refusal above must leave the finish mark unset, otherwise this second attempt would be
    // turned down. The mark is set by this showing, and it is what makes the last call return
    // false.
    ASSERT_TRUE(_type->Ui().TryShowPopup({}));
    ASSERT_TRUE(Opened());
    EXPECT_EQ(TopScreen(), events_ui::CommonFinishPopupVc::kScreenId);
    const std::vector<std::string> texts = Texts(*_windows->GetTop()->GetView());
    EXPECT_THAT(texts, testing::Contains("Time is up: the scene waits for the next holiday."));
    EXPECT_THAT(texts, testing::Contains("Winter Festival")) << "the scene's own title before the game's";
    EXPECT_TRUE(Event()->EventData().Fields().needSkipFinishPopup);
    CloseAll();
    EXPECT_FALSE(_type->Ui().TryShowPopup({})) << "once";
}

}  // namespace
}  // namespace veltrix::preparation
