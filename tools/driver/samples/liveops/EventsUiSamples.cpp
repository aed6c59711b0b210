/*
 * Defines driver samples for the events' shared popups (promotion, finish, tutorial, reward,
 * locked, avatar and alert) and for a page of their small widgets, all fed with made-up event
 * data. Most openers take settings stamped with the sample event's identity, fill in texts and
 * art, and hand them to SubControllerUi; the avatar popups and the widgets page open through the
 * driver's windows instead. Some need groundwork first: the prizes wait for the awards catalog,
 * the painted locked popup registers a theme, and the gradual one asks a service for its progress.
 */
#include "core/container/ProjectContext.h"
#include "core/time/KTime.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events/gradual/GradualConditions.h"
#include "liveops/events_ui/common/CommonAvatarBadge.h"
#include "liveops/events_ui/common/CommonEventsWidgets.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/EventsCoreTheme.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "localization/Localize.h"
#include "storage/LocalStorage.h"
#include "storage/Serializer.h"
#include "themes/Palette.h"
#include "themes/Themed.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/loading/LoadingPage.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::driver {
namespace {

using namespace events_ui;
using localization::Localize;

// This type and id identify the sample event in the popup settings, the theme registration, the
// gradual service and the avatar timer. They have to agree, since a theme or controller registered
// under one pair belongs to that pair alone.
constexpr uint32_t kSampleEventType = 101;
constexpr uint32_t kSampleEventId = 7;

// Works for any settings type that has these three fields; a type without one of them fails to
// compile. The rest keeps its defaults for the opener to fill in.
template <class T>
T SampleSettings() {
    T settings;
    settings.eventType = kSampleEventType;
    settings.analyticsEventMeta = {kSampleEventId, "sample", "1.22.1"};
    settings.openPlacement = "sample";
    return settings;
}

/// The event's block: a gift on a soft disc.
ui::Element GiftContent(Color color = palette::kGold) {
    // The colour tints only the disc, at 16% opacity; the gift picture keeps its own. The second
    // 120 repeats the disc's size as the size of the content block, so change both together.
    return SimplePopupContent::Template(
        ui::Circle(120, color.WithAlpha(0.16f)).Add(ui::Picture(kit::art::kGift).Size(80)), 120);
}

// The end is fixed when this is called, not when the popup appears: called at 12:00:00 with 60, it
// gives 12:01:00 however long the opening takes. Call it anew for each opening to get the full
// time.
CommonUiTimerSettings EndsIn(double seconds) {
    return {.finishDateTime = core::KTime::Now() + TimeSpan::FromSeconds(seconds)};
}

CommonPromoPopupSettings Promo(bool closeButton) {
    auto settings = SampleSettings<CommonPromoPopupSettings>();
    settings.localizedTitle = Localize("um_sample_promo_title");
    settings.localizedText = Localize("um_sample_promo_text");
    settings.localizedPlayButton = Localize("um_sample_play");
    settings.localizedOkButton = Localize("common_ok");
    settings.popupContentTemplate = GiftContent();
    // 2 days, 5 hours and 2 minutes: 172800 + 18000 + 120 = 190920 seconds.
    settings.timer = EndsIn(2 * 86400 + 5 * 3600 + 120);
    settings.needCloseButton = closeButton;
    return settings;
}

void OpenPromo(bool closeButton) {
    SubControllerUi::Instance().OpenCommon<CommonPromoPopupVc>(Promo(closeButton));
}

// The plain two-colour form of the gradient popup. Its settings are a type of their own, with the
// timer in `timerSettings` rather than `timer`.
void OpenGradientPromo() {
    auto settings = SampleSettings<CommonPromoPopupWithGradientSettings>();
    settings.localizedTitle = Localize("um_sample_promo_title");
    settings.localizedText = Localize("um_sample_promo_text");
    settings.localizedPlayButton = Localize("um_sample_play");
    settings.gradientColorTop = palette::kPurpleTop;
    settings.gradientColorBottom = palette::kPurpleBottom;
    settings.popupContentTemplate = GiftContent(palette::kWhite);
    // 3599.5 seconds, half a second short of an hour, so the countdown starts right at the top of
    // its minutes-and-seconds range.
    settings.timerSettings = EndsIn(59 * 60 + 59.5);
    SubControllerUi::Instance().OpenCommon<CommonPromoPopupWithGradientVc>(std::move(settings));
}

/// A festival's poster across the card's top, on an angled sunset, with confetti at the card's edges.
void OpenPosterPromo() {
    auto settings = SampleSettings<CommonPromoPopupWithGradientSettings>();
    settings.localizedTitle = Localize("um_sample_promo_title");
    settings.localizedText = Localize("um_sample_promo_text");
    settings.localizedPlayButton = Localize("um_sample_play");
    // Three stops take the place of the top and bottom colours used by OpenGradientPromo.
    // Positions run from 0 to 1, with pink a little past the middle.
    settings.gradientPoints = {{0, palette::kPurpleBottom}, {0.55f, palette::kPink}, {1, palette::kOrange}};
    settings.gradientAngle = 20;
    settings.buttonShadowColor = palette::kPurpleBottom.WithAlpha(0.5f);
    settings.useFullScreenImage = true;
    // Only the top corners are rounded, by the card's own radius, so the poster follows the card's
    // outline above and ends in a straight edge below.
    const Corners top{kit::kPopupRadius, kit::kPopupRadius, 0, 0};
    settings.popupContentTemplate =
        SimplePopupContent::Template(ui::Element("Poster")
                                         .Inset()
                                         .Background({.color = palette::kWhite.WithAlpha(0.18f), .radius = top})
                                         .Add(ui::Picture(kit::art::kGift).Size(112)),
                                     170);
    settings.popupBackgroundTemplate = ui::Element("Confetti")
                                           .Width(312)
                                           .Add(ui::Circle(14, palette::kGold).At(Align::TopLeft, {0, -60}),
                                                ui::Circle(10, palette::kWhite).At(Align::TopRight, {0, -130}),
                                                ui::Circle(12, palette::kGold).At(Align::BottomRight, {0, 150}));
    // 3 days and 7 hours: 259200 + 25200 = 284400 seconds.
    settings.timerSettings = EndsIn(3 * 86400 + 7 * 3600);
    SubControllerUi::Instance().OpenCommon<CommonPromoPopupWithGradientVc>(std::move(settings));
}

// One flag picks the whole look: title, text, elapsed timer and disc colour.
void OpenFinish(bool timedOut) {
    auto settings = SampleSettings<CommonFinishPopupSettings>();
    settings.localizedTitle = Localize(timedOut ? "um_sample_finish_timeout_title" : "um_sample_finish_win_title");
    settings.localizedText = Localize(timedOut ? "um_sample_finish_timeout_text" : "um_sample_finish_win_text");
    settings.localizedButton = Localize("common_ok");
    // The timer's text below is set in both cases; this flag is what tells a timed-out finish from
    // a won one.
    settings.addTimerElapsed = timedOut;
    settings.localizedTimer = Localize("um_sample_finish_timer");
    settings.popupContentTemplate = GiftContent(timedOut ? palette::kSecondaryText : palette::kGold);
    SubControllerUi::Instance().OpenCommon<CommonFinishPopupVc>(std::move(settings));
}

// TPopup and TSettings must belong together, as the settings are moved into that popup's opening.
// Each pair in `pages` is a text key and an icon name. `startIndex` counts from 0 and must be less
// than the number of pages.
template <class TPopup, class TSettings>
void OpenSlider(const char* titleKey, const std::vector<std::pair<const char*, const char*>>& pages,
                int startIndex = 0) {
    auto settings = SampleSettings<TSettings>();
    settings.startIndex = startIndex;
    settings.localizedTitle = Localize(titleKey);
    settings.localizedButtonNext = Localize("um_sample_next");
    settings.localizedButtonDone = Localize("um_sample_done");
    for (const auto& [key, icon] : pages) {
        // The page template gets the text key itself, unlike the title and buttons above, which
        // are localized here. The 96 at the end matches the circle's size.
        settings.pagesTemplates.push_back(CommonSliderPage::Template(
            key, ui::Circle(96, palette::kBlue.WithAlpha(0.12f)).Add(ui::Icon(icon, 52, palette::kBlue)), 96));
    }
    SubControllerUi::Instance().OpenCommon<TPopup>(std::move(settings));
}

/// An event trophy of the awards catalog, and an id that the catalog lacks.
constexpr uint32_t kSampleAwardId = 1101;
constexpr uint32_t kMissingAwardId = 1999;

/// What a festival gives: its gift, its trophy, coins and hints; the trophy's picture comes from the awards.
void OpenPrizes(Driver& driver, uint32_t awardId) {
    // The trophy's picture needs the catalog, which a fresh run has not fetched yet.
    if (auto* awards = awards::AwardsManager::Instance()) {
        // Waits through the driver so that the game keeps running and the fetch can finish. Ten
        // rounds of 0.5 seconds make 5 seconds at most, and a catalog already loaded costs no
        // wait. If it never arrives the popup opens all the same.
        awards->UpdateAwardsCatalogForced();
        for (int i = 0; i < 10 && !awards->IsCatalogWasLoaded(); ++i) Run(driver, "wait 0.5");
    }
    auto settings = SampleSettings<CommonRewardPopupSettings>();
    settings.localizedTitle = Localize("um_sample_prizes_title");
    settings.localizedButtonNext = Localize("um_sample_next");
    settings.localizedButtonDone = Localize("um_sample_done");
    settings.pagesTemplates = {
        CommonSliderPage::Template("um_sample_prize_gift", CommonEventsGiftBox::Template(112), 120),
        CommonRewardSliderPageAward::Template("um_sample_prize_award"),
        CommonRewardSliderPageCounted::Template("um_sample_prize_coins", ui::Picture(kit::art::kCoin).Size(96), 120),
        CommonRewardSliderPageCounted::Template("um_sample_prize_hints", ui::Picture(kit::art::kHint.picture).Size(96),
                                                120)};
    // Runs parallel to `pagesTemplates`, matched by position: nothing for the gift, the award's id
    // for the trophy, and the localized counts for coins and hints. Adding or moving a page means
    // doing the same here, or a page gets a value of the wrong kind.
    settings.specificPagesObjects = {std::any(), awardId, Localize("um_sample_count", 250),
                                     Localize("um_sample_count", 3)};
    SubControllerUi::Instance().OpenCommon<CommonRewardPopupVc>(std::move(settings));
}

/// A festival's own colours, as its resources package would bring them.
struct SampleEventTheme final : themes::IThemeProvider {
    // Knows just the four background keys that OpenLocked puts on its gradient. For any other key
    // it returns nullopt, as it does for sprites and states, which says that this theme has no
    // value of its own.
    std::optional<Color> GetColor(const std::string& key) const override {
        if (key == "sample_bg_bottom") return Color::Hex(0xFFF4D6);
        if (key == "sample_bg_middle") return Color::Hex(0xFFFFFF);
        if (key == "sample_bg_top") return Color::Hex(0xE6D9FF);
        if (key == "sample_bg_crown") return Color::Hex(0xC9B3FF);
        return std::nullopt;
    }
    std::optional<themes::ThemeSprite> GetSpriteExtended(const std::string&) const override { return {}; }
    std::optional<bool> GetState(const std::string&) const override { return {}; }
    void ThemeChanged(const std::string&) override {}
};

void OpenLocked(bool painted, events::GradualConditionsProgress progress = {0, 3, 10}) {
    auto settings = SampleSettings<CommonGradualLaunchLockedPopupSettings>();
    settings.localizedTitle = Localize("um_sample_locked_title");
    settings.localizedText = Localize("um_sample_locked_text");
    settings.localizedSliderText = Localize("um_sample_locked_progress", progress.currentValue, progress.targetValue);
    settings.localizedOkButton = Localize("common_ok");
    settings.popupContentTemplate = GiftContent();
    settings.timer = EndsIn(5 * 86400 + 3600);
    // Both values are cast before dividing, as integer division would give 0 for anything short of
    // the target: 3 of 10 has to give 0.3. The target must not be zero.
    settings.sliderValue = static_cast<float>(progress.currentValue) / static_cast<float>(progress.targetValue);
    if (painted) {
        // The provider is registered before the popup opens, under the same type and id as the
        // settings, so that the colour keys below can be resolved. Without `painted` the
        // background points keep their defaults and the theme's keys are not used.
        SubControllerUi::Instance().Themes().AddThemesProvider(kSampleEventType, kSampleEventId,
                                                               std::make_shared<SampleEventTheme>());
        settings.background.points = {
            {"sample_bg_bottom", 0}, {"sample_bg_middle", 0.35f}, {"sample_bg_top", 0.75f}, {"sample_bg_crown", 1}};
    }
    SubControllerUi::Instance().OpenCommon<CommonGradualLaunchLockedPopupVc>(std::move(settings));
}

/// The game's counters as the gradual launch reads them: the banner's is reached, the unlock one is under way.
struct SampleCounters final : events::IAdapterGradual {
    // Counter 1 stands at 1, which meets the banner's condition, and any other id gives 4, so the
    // unlock condition is at 4 of 12 and the slider a third full.
    uint32_t GetConditionCount(uint32_t conditionId) const override { return conditionId == 1 ? 1 : 4; }
};

/// The locked popup of an event that the gradual launch holds back: its progress comes from the service, over a
/// configuration of one set (banner once counter 1 reaches 1, unlock once counter 2 reaches 12).
void OpenGraduallyLocked() {
    const events::GradualConditionsMasterConfig config{{{{{2, 12}}, 1, {1, 1}}}};
    // Kept in the engine's state rather than on the stack, so the counters outlast this call.
    auto& counters = Engine::State<SampleCounters>();
    // `service` has to stay in scope while `personal` is used: that is a plain pointer obtained
    // from it, with no ownership.
    const auto service = events::GradualConditionsController::Create(
        core::ProjectContext::Require<storage::LocalStorage>(),
        {.defaultConfigAsset = *storage::SerializeContainerSafe(config)}, counters, true);
    events::IGradualPersonalController* personal = nullptr;
    if (!service->TryGetGradualPersonalController(kSampleEventType, kSampleEventId, personal)) {
        throw std::runtime_error("the gradual launch gave the sample event no controller");
    }
    const std::vector<events::GradualConditionsProgress> progress = personal->GetCurrentConditions();
    // Both cases would spoil the sample: an empty list leaves no front element to show, and a
    // reached unlock means that there is nothing to hold back. A change to the counters or the
    // configuration therefore fails here instead of opening a misleading popup.
    if (progress.empty() || personal->IsEventUnlockConditionsReached()) {
        throw std::runtime_error("the sample event is not held back");
    }
    OpenLocked(false, progress.front());
}

void OpenAlert(EventsAlertPopupType type) {
    SubControllerUi::Instance().ShowAlertPopup(
        {.type = type, .placement = "sample", .meta = {kSampleEventId, "sample", "1.22.1"}});
}

/// The events' small widgets: avatar badges on their way to the avatar, the gift box and the spinner.
class EventsWidgetsPage final : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<EventsWidgetsPage>(&EventsWidgetsPage::Compose); }
    std::string ScreenId() const override { return "events_widgets"; }

private:
    ui::Element Compose() {
        // Makes a badge with its percentage below and adds its reference to `_badges`. The caption
        // cuts the fraction off, so 0.5 reads 50% and 0.99 reads 99%, not 100%.
        const auto badge = [this](float progress) {
            return ui::Column({.spacing = 8}, CommonAvatarBadge::Template(64).Into(_badges),
                              kit::Caption(ui::Shaped(std::to_string(static_cast<int>(progress * 100)) + "%")));
        };
        ui::Element page = ui::Column(
            {.spacing = 24, .padding = 16}, kit::Title(ui::Localized("um_sample_prizes_title")),
            ui::Row({.spacing = 4}, badge(0), badge(0.5f), badge(0.99f), badge(1)),
            ui::Row({.spacing = 40}, CommonEventsGiftBox::Template(96),
                    kit::Loader(48, ui::Themed(EventsCoreThemeColorKey::um_ev_core_popup_loader), kSpinnerCycleTime)));
        return ui::Box(ui::Fill(palette::kPale), ui::InSafeArea(page.Top(0)));
    }

    // The loop runs over the badges, so `progress` needs an entry for each one that Compose makes.
    // Init comes before Show, as it does in OpenAvatarPopup.
    void AfterShow() override {
        const float progress[] = {0, 0.5f, 0.99f, 1};
        for (size_t i = 0; i < _badges.size(); ++i) {
            _badges[i]->Init();
            _badges[i]->Show(0, progress[i]);
        }
        _badges.back()->DoPromoAnimation(10);
    }

    void OnSubscribe() override {
        _manager->SetOnEscape({this, [this] { _manager->Back(); }});
        for (const Ref<CommonAvatarBadge>& badge : _badges) {
            // The lambda holds its own copy of the reference, not the loop variable, so it stays
            // valid after the loop ends.
            badge->Subscribe({this, [badge] { badge->DoAnimateClick({}); }});
        }
    }
    // Undoes the badge subscriptions of OnSubscribe, so that showing the page again does not start
    // from handlers left by the last time.
    void OnUnsubscribe() override {
        for (const Ref<CommonAvatarBadge>& badge : _badges) badge->Unsubscribe();
    }

    std::vector<Ref<CommonAvatarBadge>> _badges;
};

/// An avatar popup as an event screen fills it: the avatar in its place (the badge on its way there on the
/// promotion, with the time left), and an Ok button that closes it.
template <class Popup>
void OpenAvatarPopup(Driver& driver, std::string_view title, std::string_view text) {
    Popup* popup = Windows(driver).Open<Popup>(true);
    if (!popup) throw std::runtime_error("the avatar popup could not be built");
    // Decided at compile time by whether the popup type has a Timer method. One that has it gets
    // the badge at 60% and a countdown; one without gets a plain avatar, and the timer code is
    // never compiled for it. Giving a popup type such a method would therefore switch its branch.
    if constexpr (requires { popup->Timer(); }) {
        auto* badge =
            ui::Build<CommonAvatarBadge>(popup->AvatarHolder(), CommonAvatarBadge::Template(120).At(Align::Center));
        badge->Init();
        badge->Show(0, 0.6f);
        // Held in a variable so that the timer is set up and started with the same end, 3 days and
        // 2 hours ahead; calling EndsIn twice would give two slightly different dates.
        const CommonUiTimerSettings timer = EndsIn(3 * 86400 + 7200);
        InitializeCommonUiTimer(*popup->Timer(), timer, kSampleEventType, kSampleEventId);
        popup->Timer()->StartTimer(timer.finishDateTime, true);
    } else {
        using enum EventsCoreThemeColorKey;
        ui::Build<Node>(popup->AvatarHolder(),
                        ui::Circle(120, ui::Themed(um_ev_core_popup_avatar_bg_loaded))
                            .Add(ui::Icon("person", 84, ui::Themed(um_ev_core_popup_avatar_default_avatar)))
                            .At(Align::Center));
    }
    // The popup is given its button from outside: it is built under the node named "Card", found
    // by that name, and inset at the sides by the popup base's own constant.
    Node* ok = ui::Element(kit::Button(ui::Localized("common_ok")))
                   .Bottom(24)
                   .Left(CommonEventCorePopupVcBase::kSideInset)
                   .Right(CommonEventCorePopupVcBase::kSideInset)
                   .Build(popup->GetView()->Find("Card"));
    if (auto* button = ok->GetComponentInChildren<Button>()) {
        // The handler keeps a reference to the driver, which must therefore outlive the button's
        // use. The popup is passed as the owner of the subscription.
        button->Clicked.Subscribe(popup, [&driver] { Windows(driver).Back(); });
    }
    // Laid out last, when the avatar and the button are already in place.
    popup->Layout(Localize(title), Localize(text));
}

const Sample kAvatarPromo("events_avatar_promo", [](Driver& driver) {
    OpenAvatarPopup<CommonAvatarPromotionPopupVc>(driver, "um_sample_avatar_promo_title",
                                                  "um_sample_avatar_promo_text");
});
const Sample kAvatarReward("events_avatar_reward", [](Driver& driver) {
    OpenAvatarPopup<CommonAvatarRewardPopupVc>(driver, "um_sample_avatar_reward_title", "um_sample_avatar_reward_text");
});

// Gives the badges 2 seconds on screen, so the progress and the promotion animation started in
// AfterShow have time to play.
const Sample kWidgets("events_widgets", [](Driver& driver) {
    Windows(driver).Open<EventsWidgetsPage>();
    driver.Wait(2);
});

// The openers reach the popups through SubControllerUi's shared instance, so these samples leave
// the driver unused and return as soon as the popup has been asked for.
const Sample kPromo("events_promo_common", [](Driver&) { OpenPromo(false); });
const Sample kPromoClose("events_promo_common_close", [](Driver&) { OpenPromo(true); });
const Sample kGradientPromo("events_promo_gradient", [](Driver&) { OpenGradientPromo(); });
const Sample kPosterPromo("events_promo_gradient_poster", [](Driver&) { OpenPosterPromo(); });
const Sample kFinish("events_finish_common", [](Driver&) { OpenFinish(false); });
const Sample kFinishTimedOut("events_finish_timed_out", [](Driver&) { OpenFinish(true); });
// Shares OpenSlider with the tutorial below; the popup and settings types make the difference.
const Sample kReward("events_reward_common", [](Driver&) {
    OpenSlider<CommonRewardPopupVc, CommonRewardPopupSettings>(
        "um_sample_reward_title", {{"um_sample_reward_page_1", "redeem"}, {"um_sample_reward_page_2", "stars"}});
});
void OpenTutorial(int startIndex = 0) {
    OpenSlider<CommonTutorialPopupVc, CommonTutorialPopupSettings>("um_sample_tutorial_title",
                                                                   {{"um_sample_tutorial_page_1", "touch_app"},
                                                                    {"um_sample_tutorial_page_2", "timer"},
                                                                    {"um_sample_tutorial_page_3", "emoji_events"}},
                                                                   startIndex);
}

const Sample kTutorial("events_tutorial_common", [](Driver&) { OpenTutorial(); });
// Opened on its last page, the back key turns one page back and leaves the popup open.
const Sample kTutorialBack("events_tutorial_back", [](Driver& driver) {
    // Index 2 is the last of the three pages, so a step back has a page to go to.
    OpenTutorial(2);
    // Leaves the popup time to open before the back key is sent.
    Run(driver, "wait 0.6");
    Run(driver, "back");
});
// Closed and opened again, the cached popup shows one block and counts down afresh.
const Sample kPromoReopened("events_promo_reopened", [](Driver& driver) {
    OpenPromo(false);
    Run(driver, "wait 0.6");
    Run(driver, "back");
    // Lets the closing finish before the popup is asked for again. The second OpenPromo builds new
    // settings, so its end date lies about a second after the first one's.
    Run(driver, "wait 0.4");
    OpenPromo(false);
});
const Sample kLocked("g_locked_popup", [](Driver&) { OpenLocked(false); });
const Sample kLockedPainted("g_locked_popup_painted", [](Driver&) { OpenLocked(true); });
// Differs from the two above in where the progress comes from: the gradual service works it out,
// in place of OpenLocked's fixed default.
const Sample kLockedGradual("g_locked_popup_gradual", [](Driver&) { OpenGraduallyLocked(); });
const Sample kPrizes("events_reward_prizes", [](Driver& driver) { OpenPrizes(driver, kSampleAwardId); });
const Sample kPrizesMissing("events_reward_prizes_missing",
                            [](Driver& driver) { OpenPrizes(driver, kMissingAwardId); });
// The three alerts differ in type alone; OpenAlert gives them the same placement and event data.
const Sample kSmthWrong("smth_wrong_popup", [](Driver&) { OpenAlert(EventsAlertPopupType::SomethingWrong); });
const Sample kNoInternet("no_internet_popup", [](Driver&) { OpenAlert(EventsAlertPopupType::NoInternet); });
const Sample kStorageFull("storage_full_popup", [](Driver&) { OpenAlert(EventsAlertPopupType::NoDiskSpace); });

}  // namespace
}  // namespace veltrix::driver
