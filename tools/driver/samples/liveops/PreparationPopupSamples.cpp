/*
 * Defines named samples that open the holiday event's popups and widgets in chosen states. The
 * popup openers share one path: load the scene's bundle, build the settings, stamp them through
 * Sampled, attach content from the bundle, open through SubControllerUi, then wait so the window
 * can reach the wanted moment. The settings are moved into the open call, so they must be complete
 * before it. The widget samples instead build an in-memory SampleWidgetEvent from a progress and a
 * last shown value, wrap it in widget data or a page, and open that. How long a sample waits
 * decides which moment of an animation is on screen when it ends.
 */
#include "core/time/KTime.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/PreparationScreenSample.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "engine/scene/Engine.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events/SubControllerAwards.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/popups/PreparationPopupContents.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/widgets/EventPreparationGameScreenWidget.h"
#include "liveops/preparation/widgets/EventPreparationWidgets.h"
#include "localization/Localize.h"
#include "themes/Palette.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/Kit.h"

// The holiday event's popups on each scene's own content, and its win-screen widget in each of its states.
namespace veltrix::driver::preparation_sample {
namespace {

using namespace preparation;
using events_ui::SubControllerUi;

// Takes any settings type by value, overwrites its analytics meta and placement, and hands it
// back. Values that the settings builder gave those two fields are lost, so a sample needing its
// own must set them afterwards.
template <class T>
T Sampled(T settings, const Scene& scene) {
    settings.analyticsEventMeta = {scene.eventId, "holiday", "2.12.7"};
    settings.openPlacement = "sample";
    return settings;
}

/// The scene's content block of that name, as the module makes it.
ui::Element Content(const Bundle& bundle, const std::string& name) {
    // Registration comes first, before the template is loaded and turned into an element. It runs
    // again for each content block that is built.
    PreparationPopupTemplates::Register();
    const auto source = bundle.LoadTemplate(name);
    ui::Element element = source ? PreparationPopupTemplates::PopupContent(*source) : ui::Element();
    // Both failures end here: a template the bundle does not hold, and one that PopupContent turns
    // into an empty element. The sample then stops with the name instead of opening a popup
    // without content.
    if (!element) throw std::runtime_error("The scene has no " + name);
    return element;
}

/// Where the award block gets its picture: the awards' catalog, or nothing, which answers as if offline.
struct SampleAwards {
    events::SubControllerAwards online;
    // Awards never initializes this one, which is what sets it apart from the online controller.
    events::SubControllerAwards offline;
};

// Returns a reference into the engine's state, not a local, because OpenFinish passes a pointer to
// one of these controllers to a callback that outlives the call.
SampleAwards& Awards(Driver& driver) {
    SampleAwards& awards = Engine::State<SampleAwards>();
    if (auto* manager = awards::AwardsManager::Instance()) {
        // Repeated on each call while a manager exists. Without a manager the online controller
        // stays as it was and the catalog wait is skipped.
        awards.online.Initialize(manager);
        // The trophy's picture needs the catalog, which a fresh run has not fetched yet.
        manager->UpdateAwardsCatalogForced();
        // Waits in steps of 0.5, ten at most, so 5 in total, and stops as soon as the catalog is
        // in. Running out of tries is not an error: the popup opens with whatever has arrived.
        for (int i = 0; i < 10 && !manager->IsCatalogWasLoaded(); ++i) Run(driver, "wait 0.5");
    }
    return awards;
}

// Picks the two arguments for the award block. Loaded gives the online controller with an award
// id, Offline the uninitialized controller with the same id, and None the uninitialized controller
// with no id.
enum class AwardLook { Loaded, Offline, None };

// The look matters only for a win. A lost event shows its content as loaded, without touching the
// awards.
void OpenFinish(Driver& driver, const Scene& scene, bool win, AwardLook look = AwardLook::Loaded) {
    const BundlePtr bundle = LoadBundle(scene);
    auto settings = Sampled(PreparationPopups::FinishSettings(win), scene);
    ui::Element content = Content(*bundle, win ? "popups/finish_win" : "popups/finish_lose");
    if (win) {
        SampleAwards& awards = Awards(driver);
        events::SubControllerAwards* source = look == AwardLook::Loaded ? &awards.online : &awards.offline;
        const std::optional<uint32_t> award = look == AwardLook::None ? std::nullopt : std::optional<uint32_t>(1101);
        // The callback runs on the built node, so it captures the pointer and the id by value; a
        // reference to these locals could dangle by then. Content without an award block is left
        // unchanged.
        content.Finish([source, award](Node& node) {
            if (auto* block = node.GetComponentInChildren<EventPreparationAwardsPopupContent>(true))
                block->Configure(source, award);
        });
    }
    settings.popupContentTemplate = std::move(content);
    SubControllerUi::Instance().OpenCommon<events_ui::CommonFinishPopupVc>(std::move(settings));
    driver.Wait(1.5);
}

// The end date is counted from the moment of opening, so the timer starts at 53.2 hours left on
// whatever day the sample runs.
void OpenPromo(Driver& driver, const Scene& scene, bool closeButton) {
    const BundlePtr bundle = LoadBundle(scene);
    auto settings = Sampled(PreparationPopups::PromoSettings(core::KTime::Now().AddHours(53.2)), scene);
    settings.popupContentTemplate = Content(*bundle, "popups/promo");
    settings.needCloseButton = closeButton;
    SubControllerUi::Instance().OpenCommon<events_ui::CommonPromoPopupVc>(std::move(settings));
    driver.Wait(1);
}

void OpenGradientPromo(Driver& driver, const Scene& scene, Color top, Color bottom) {
    const BundlePtr bundle = LoadBundle(scene);
    // Built only as a source of texts: the screen id, title, text and two button labels are copied
    // below, so both promo looks read the same. The empty end date passed here is not carried
    // over.
    const auto plain = PreparationPopups::PromoSettings({});
    auto settings = Sampled(events_ui::CommonPromoPopupWithGradientSettings(), scene);
    settings.screenId = plain.screenId;
    settings.localizedTitle = plain.localizedTitle;
    settings.localizedText = plain.localizedText;
    settings.localizedPlayButton = plain.localizedPlayButton;
    settings.localizedOkButton = plain.localizedOkButton;
    settings.gradientColorTop = top;
    settings.gradientColorBottom = bottom;
    settings.popupContentTemplate = Content(*bundle, "popups/promo_gradient");
    SubControllerUi::Instance().OpenCommon<events_ui::CommonPromoPopupWithGradientVc>(std::move(settings));
    driver.Wait(1);
}

// Unlike the other popups, this one takes a list of page templates rather than a single content
// block. The start index counts from zero, so 1 opens on the second page.
void OpenTutorial(Driver& driver, const Scene& scene, const std::string& pagesName, int32_t startIndex = 0) {
    const BundlePtr bundle = LoadBundle(scene);
    const auto pages = bundle->LoadSettings<events_ui::CommonTutorialSliderPagesScriptable>(pagesName);
    if (!pages) throw std::runtime_error("The scene has no " + pagesName);
    auto settings = Sampled(PreparationPopups::TutorialSettings(), scene);
    std::vector<std::string> missing;
    settings.pagesTemplates = PreparationPopupTemplates::TutorialPages(*bundle, *pages, &missing);
    // The page builder collects the names it could not find instead of failing itself. A single
    // missing page stops the sample here, and the message gives the first name.
    if (!missing.empty()) throw std::runtime_error("The scene has no " + missing.front());
    settings.startIndex = startIndex;
    SubControllerUi::Instance().OpenCommon<events_ui::CommonTutorialPopupVc>(std::move(settings));
    // No live event stands behind the sample: its badges take the scene's currency as the event's would.
    if (ui::IWindowController* top = Windows(driver).GetTop()) {
        // This has to follow the open call, since the badges are searched for in the top window's
        // view. Pages without badges make the loop do nothing.
        for (auto* badge : top->GetView()->GetComponentsInChildren<EventPreparationCurrencyIconSetter>(true)) {
            badge->GetNode()->GetComponent<Image>()->SetSprite(bundle->LoadSprite("token"));
            // The badge is switched on explicitly, as it may be hidden until an event supplies its
            // currency.
            badge->GetNode()->SetActive(true);
        }
    }
    driver.Wait(1);
}

// The target comes before the actual count, so 10, 3 means three out of ten. Swapping the two
// still compiles, as both are plain unsigned numbers.
void OpenLocked(Driver& driver, const Scene& scene, uint32_t target, uint32_t actual) {
    const BundlePtr bundle = LoadBundle(scene);
    auto settings = Sampled(
        PreparationPopups::GradualLockedSettings({3, target, actual}, core::KTime::Now().AddHours(77.5)), scene);
    settings.popupContentTemplate = Content(*bundle, "popups/locked");
    SubControllerUi::Instance().OpenCommon<events_ui::CommonGradualLaunchLockedPopupVc>(std::move(settings));
    driver.Wait(1);
}

// Widgets.

/// An event as the widget sees it, at a chosen moment of its steps.
class SampleWidgetEvent final : public IPreparationWidgetEvent {
public:
    // Derives the win and the pending animation from the numbers. With steps ending at 24,
    // progress 25 is won and 24 is not; last shown 22 against progress 25 leaves an animation to
    // play, while equal values leave none.
    SampleWidgetEvent(uint32_t eventId, std::vector<RewardInfo> steps, int32_t progress, int32_t lastShown,
                      LevelsMode mode)
        : _eventId(eventId), _steps(std::move(steps)), _progress(progress), _lastShown(lastShown), _mode(mode) {
        _won = !_steps.empty() && progress > _steps.back().eventProgressTo;
        _needAnimation = lastShown != progress;
    }

    uint32_t EventId() const override { return _eventId; }
    bool IsTerminated() override { return false; }
    LevelsMode GetLevelsMode() override { return _mode; }
    EventPreparationWinScreenWidgetState WidgetState() override {
        // A launch state set by the sample overrides whatever the progress says, and it stays in
        // force because nothing here clears it.
        if (_launch) return *_launch;
        // A won event still counts as Active while its animation is pending. Progress 25 over last
        // shown 22 turns to Completed only after SetNeedWidgetAnimation(false); 26 over 26 is
        // Completed from the start.
        return _won && !_needAnimation ? EventPreparationWinScreenWidgetState::Completed
                                       : EventPreparationWinScreenWidgetState::Active;
    }
    /// Held back by a gradual launch, or just let through.
    void SetLaunchState(EventPreparationWinScreenWidgetState state) { _launch = state; }
    std::vector<RewardInfo> Steps() override { return _steps; }
    int32_t EventProgress() override { return _progress; }
    uint32_t Stage() override {
        const RewardInfo* step = EventPreparationWidgetProgress::StepFor(_steps, _progress);
        // Steps are indexed from zero but stages from one, so step index 1 is stage 2. Zero is
        // left to mean that no step was found for the progress.
        return step ? static_cast<uint32_t>(step->index + 1) : 0;
    }
    bool IsWin() override { return _won; }
    // Every bit of the mask must be set, not just one of them. A mask of zero therefore answers
    // true.
    bool HasFlag(uint64_t flag) override { return (_flags & flag) == flag; }
    void SetFlag(uint64_t flag) override { _flags |= flag; }
    bool NeedWidgetAnimation() override { return _needAnimation; }
    void SetNeedWidgetAnimation(bool value) override { _needAnimation = value; }
    int32_t LastAwardedOnWidget() override { return _lastShown; }
    void SetLastAwardedOnWidget(int32_t progress) override { _lastShown = progress; }
    // Nothing is written out: the setters change this object alone, and each run of a sample
    // starts again from its own numbers.
    void Save() override {}
    // Hands out a reference to a member, so the event object must outlive its listeners' use of
    // it. The setters of this class do not raise it.
    engine::Event<PreparationEventState>& StateChanged() override { return _stateChanged; }
    /// No package of texts stands behind a sample, so it speaks with the game's copy of the scene's texts.
    std::string Text(std::string_view key, bool) override { return localization::Localize(std::string(key)); }

    // Overrides the win worked out by the constructor and leaves the pending animation as it is.
    void SetWon(bool won) { _won = won; }
    /// A widget that has already shown its completed look.
    void MarkCompleted() { _flags |= EventFlags::IsWidgetCompleted; }

private:
    uint32_t _eventId;
    std::vector<RewardInfo> _steps;
    int32_t _progress;
    int32_t _lastShown;
    LevelsMode _mode;
    bool _won = false;
    bool _needAnimation = false;
    uint64_t _flags = 0;
    // Empty means that WidgetState goes by the win and the animation flag.
    std::optional<EventPreparationWinScreenWidgetState> _launch;
    engine::Event<PreparationEventState> _stateChanged;
};

/// Five steps of five.
std::vector<RewardInfo> WidgetSteps() {
    std::vector<RewardInfo> steps;
    // Both ends of a range belong to the step: index 1 covers 5 to 9 and index 4 covers 20 to 24.
    // The ranges meet without gaps, and 25 is the first progress past the end.
    for (int32_t i = 0; i < 5; ++i)
        steps.push_back({.index = i, .eventProgressFrom = i * 5, .eventProgressTo = i * 5 + 4});
    return steps;
}

// Joins the event, timer and button under one id, which the content and the outer widget share.
// Widgets shown side by side get different item numbers to keep their ids apart.
widgets::QuilWidgetDataPair Widget(std::shared_ptr<SampleWidgetEvent> event, uint32_t item, double hoursLeft) {
    const widgets::QuilWidgetId id{1000, kEventTypeId, item};
    auto content = std::make_shared<EventPreparationWidgetContentData>(id, std::move(event));
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->text = localization::Localize("um_holiday_widget_button_text");
    auto timer = std::make_shared<widgets::QuilWidgetTimerData>(
        widgets::QuilWidgetTimerData{.endDate = core::KTime::Now().AddHours(hoursLeft)});
    return {ui::UiTemplate::Of<EventPreparationBaseWidgetController>(),
            std::make_shared<widgets::QuilBaseWidgetData>(
                id, widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<EventPreparationWidgetContent>(), content},
                timer, button)};
}

/// A widget that a gradual launch holds back at 3 of 10 levels, or has just let through.
widgets::QuilWidgetDataPair LockedWidget(bool unlocking) {
    // Progress equals last shown, so no progress animation is pending alongside the locked or
    // unlocking view.
    auto event = std::make_shared<SampleWidgetEvent>(9101, WidgetSteps(), 7, 7, LevelsMode::Default);
    event->SetLaunchState(unlocking ? EventPreparationWinScreenWidgetState::Unlocking
                                    : EventPreparationWinScreenWidgetState::Locked);
    widgets::QuilWidgetDataPair pair = Widget(event, unlocking ? 5 : 4, 30);
    // These casts are unchecked. They hold because Widget creates exactly these two data types, so
    // changing the types there means changing them here as well.
    auto& base = static_cast<widgets::QuilBaseWidgetData&>(*pair.data);
    auto& content = static_cast<EventPreparationWidgetContentData&>(*base.contentData.data);
    auto promo =
        std::make_shared<widgets::QuilPromoWidgetContentData>(content.id, EventPreparationWidgetContent::kHeight, true);
    // Must agree with the launch state set on the event above; both are chosen by the same flag.
    promo->type = unlocking ? widgets::QuilPromoWidgetType::UnlockAnimation : widgets::QuilPromoWidgetType::Locked;
    promo->sprite = ui::Art(kit::art::kGift).Load();
    promo->lockedStateData.lockedTitle = localization::Localize("um_holiday_gradual_3_widget_text");
    // Turns the slider's fraction into a count out of ten, so 0.3 reads as 3 of 10. The lambda
    // captures nothing, so it can live on under an owner that never ends.
    promo->lockedStateData.getLockedText = {Owner::Forever(), [](float value) {
                                                return localization::Localize("um_holiday_widget_description",
                                                                              RoundToInt(value * 10), 10);
                                            }};
    // The slider runs from 0.2 to 0.3 when locked, which reads as 2 and then 3 of 10. When
    // unlocking it runs from 0.8 to 1, ending at 10 of 10.
    promo->lockedStateData.startSliderValue = unlocking ? 0.8f : 0.2f;
    promo->lockedStateData.finalSliderValue = unlocking ? 1.f : 0.3f;
    promo->lockedStateData.animateToPromoState = false;
    content.PromoData = std::move(promo);
    return pair;
}

std::shared_ptr<SampleWidgetEvent> WidgetEvent(int32_t progress, int32_t lastShown,
                                               LevelsMode mode = LevelsMode::Default) {
    return std::make_shared<SampleWidgetEvent>(9101, WidgetSteps(), progress, lastShown, mode);
}

void OpenWidgets(Driver& driver, std::vector<widgets::QuilWidgetDataPair> pairs, double wait = 3) {
    Windows(driver).Open<WidgetsHost>(std::move(pairs));
    driver.Wait(wait);
}

/// A game screen's top as the points widget plays over it: the card comes down from under the top bar and the
/// bubble rises from the board.
class HolidayGameScreenWidgetPage final : public ui::AbstractWindowViewController,
                                          public ui::IOpen<std::shared_ptr<SampleWidgetEvent>> {
public:
    // The template's Into calls fill the widget and bubble references, and Open stores the event.
    // AfterShow relies on all three, so it is the place where the animation can be started.
    static ui::Element Template() {
        return ui::View<HolidayGameScreenWidgetPage>(&HolidayGameScreenWidgetPage::Compose);
    }
    std::string ScreenId() const override { return "holiday_game_screen_widget"; }
    void Open(std::shared_ptr<SampleWidgetEvent> event) override { _event = std::move(event); }

private:
    ui::Element Compose() {
        return ui::Box(
            ui::Fill(palette::kPale),
            ui::InSafeArea(ui::Box(
                EventPreparationGameScreenWidgetController::Template().Top(56).Height(110).Left(0).Right(0).Into(
                    _widget),
                ui::Element("Bubbles").Inset().Into(_bubbles))));
    }
    void AfterShow() override {
        // Shifts the start by 15% of the bubble area's height, so an area 800 high gives an offset
        // of -120. It is read after showing because it depends on the laid-out size.
        const Vec2 start = _bubbles->Position() + Vec2{0, -_bubbles->Height() * 0.15f};
        // The local copy lets the provider lambda share ownership of the event and not capture the
        // page, so the lambda does not depend on the page's lifetime.
        auto event = _event;
        _widget->Initialize(_bubbles, start,
                            [event] { return std::vector<std::shared_ptr<IPreparationWidgetEvent>>{event}; });
        // Comes after Initialize, which supplies the bubble area, the start point and the event
        // list.
        _widget->TryStartAnimation({});
    }

    std::shared_ptr<SampleWidgetEvent> _event;
    Ref<EventPreparationGameScreenWidgetController> _widget;
    Ref<Node> _bubbles;
};

void OpenGameScreenWidget(Driver& driver, int32_t progress, int32_t lastShown, double wait) {
    Windows(driver).Open<HolidayGameScreenWidgetPage>(
        std::make_shared<SampleWidgetEvent>(9101, WidgetSteps(), progress, lastShown, LevelsMode::ScorePoints));
    driver.Wait(wait);
}

const Sample kWin("g_event_win", [](Driver& driver) { OpenFinish(driver, kWinter, true); });
const Sample kWinSpring("g_event_win_spring", [](Driver& driver) { OpenFinish(driver, kSpring, true); });
const Sample kWinOffline("g_event_win_offline",
                         [](Driver& driver) { OpenFinish(driver, kWinter, true, AwardLook::Offline); });
// Passes no award id at all, unlike the offline sample, which has an id but an uninitialized
// controller to look it up with.
const Sample kWinNoAward("g_event_win_no_award",
                         [](Driver& driver) { OpenFinish(driver, kSpring, true, AwardLook::None); });
const Sample kLose("g_event_lose", [](Driver& driver) { OpenFinish(driver, kWinter, false); });
const Sample kLoseSpring("g_event_lose_spring", [](Driver& driver) { OpenFinish(driver, kSpring, false); });
const Sample kPromo("g_promo_popup", [](Driver& driver) { OpenPromo(driver, kWinter, false); });
const Sample kPromoClose("g_promo_popup_close", [](Driver& driver) { OpenPromo(driver, kSpring, true); });
const Sample kPromoGradient("g_promo_popup_gradient", [](Driver& driver) {
    OpenGradientPromo(driver, kWinter, Color::Hex(0x4F8DF0), Color::Hex(0x2356C2));
});
const Sample kPromoGradientSpring("g_promo_popup_gradient_spring", [](Driver& driver) {
    OpenGradientPromo(driver, kSpring, Color::Hex(0xF58BB0), Color::Hex(0xC84A78));
});
const Sample kLocked("g_locked_popup_holiday", [](Driver& driver) { OpenLocked(driver, kWinter, 10, 3); });
const Sample kLockedOne("g_locked_popup_holiday_one", [](Driver& driver) { OpenLocked(driver, kSpring, 1, 0); });
const Sample kTutorial("events_tutorial_holiday",
                       [](Driver& driver) { OpenTutorial(driver, kWinter, "tutorial_default"); });
const Sample kTutorialAny("events_tutorial_holiday_any",
                          [](Driver& driver) { OpenTutorial(driver, kSpring, "tutorial_any_level", 1); });
const Sample kTutorialCurrency("events_tutorial_holiday_currency",
                               [](Driver& driver) { OpenTutorial(driver, kSpring, "tutorial_currency"); });

const Sample kWidgetStates("holiday_widgets", [](Driver& driver) {
    // 26 is past the last step's end of 24 and equals last shown, so the event is Completed at
    // once. The flag adds that the widget has already shown that look.
    auto completed = WidgetEvent(26, 26);
    completed->MarkCompleted();
    // The first widget rests inside step 5 to 9. The second has an animation pending from 9, the
    // end of that step, to 12 in the next. The third is the completed one.
    OpenWidgets(driver, {Widget(WidgetEvent(7, 7), 1, 30), Widget(WidgetEvent(12, 9, LevelsMode::Currency), 2, 5),
                         Widget(completed, 3, 2)});
});
const Sample kWidgetFilling("holiday_widget_filling",
                            [](Driver& driver) { OpenWidgets(driver, {Widget(WidgetEvent(7, 4), 1, 30)}, 0.7); });
// 10 is the first value of the third step and 7 lies in the second, so the animation has to cross
// a step boundary.
const Sample kWidgetNewStep("holiday_widget_new_step", [](Driver& driver) {
    OpenWidgets(driver, {Widget(WidgetEvent(10, 7, LevelsMode::AnyLevel), 1, 30)});
});
const Sample kWidgetLocked("holiday_widget_locked", [](Driver& driver) { OpenWidgets(driver, {LockedWidget(false)}); });
// The locked view fading out over its white mask.
const Sample kWidgetUnlockingWhite("holiday_widget_unlocking_white",
                                   [](Driver& driver) { OpenWidgets(driver, {LockedWidget(true)}, 0.9); });
// The unlocking samples open the same widget and differ only in the wait, 0.9, 1.6 or 4, so a
// change to the animation's timing shifts what each one catches.
const Sample kWidgetUnlocking("holiday_widget_unlocking",
                              [](Driver& driver) { OpenWidgets(driver, {LockedWidget(true)}, 1.6); });
const Sample kWidgetUnlocked("holiday_widget_unlocked",
                             [](Driver& driver) { OpenWidgets(driver, {LockedWidget(true)}, 4); });
// 25 is one past the last step and 22 is inside it, so the event starts as Active with the win
// still to be animated.
const Sample kWidgetWon("holiday_widget_won",
                        [](Driver& driver) { OpenWidgets(driver, {Widget(WidgetEvent(25, 22), 1, 30)}); });
// A step that ends before it starts has nothing to fill: the bar stays empty.
const Sample kWidgetEmpty("holiday_widget_empty_step", [](Driver& driver) {
    auto event = std::make_shared<SampleWidgetEvent>(
        9101, std::vector<RewardInfo>{{.index = 0, .eventProgressFrom = 0, .eventProgressTo = -1}}, 0, 0,
        LevelsMode::Default);
    // The constructor has already marked this event as won, since progress 0 is greater than the
    // step's end of -1. With no animation pending it would show as Completed, not as an empty bar.
    event->SetWon(false);
    OpenWidgets(driver, {Widget(event, 1, 30)});
});

// The points widget at its moments: the bubble filling, the card taking the icon, and the last step's bar moving on
// to a target of 0 while the card is still down (it goes up again a second later).
const Sample kGameScreenBubble("holiday_game_screen_widget",
                               [](Driver& driver) { OpenGameScreenWidget(driver, 12, 4, 1.2); });
// Same progress as the bubble sample, from 4 to 12, caught later in the run: 2.8 instead of 1.2.
const Sample kGameScreenCard("holiday_game_screen_widget_card",
                             [](Driver& driver) { OpenGameScreenWidget(driver, 12, 4, 2.8); });
// Last shown 19 closes the fourth step and 25 lies beyond the fifth, so the animation covers the
// whole last step and the event counts as won.
const Sample kGameScreenLast("holiday_game_screen_widget_last",
                             [](Driver& driver) { OpenGameScreenWidget(driver, 25, 19, 4.6); });

}  // namespace
}  // namespace veltrix::driver::preparation_sample
