/*
 * Turns the current tournament into the data that the widget framework shows: promo, progress and
 * locked widgets, and the wallet chips for the last earned score. Each getter checks what it needs
 * and returns null if something is missing, so null means that there is nothing to show. Two
 * progress flags, GradualConditionsPassed and GradualAnimationShown, steer the choice between the
 * locked face, the unlock animation and the open face. The actions stored in the data run later,
 * when the tournament may have changed, so they look up the current one again. Shows and taps meet
 * in one analytics method, while a collected wallet reward is saved as extra score before the
 * server is asked for a request.
 */
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"

#include <cmath>

#include "core/app/ApplicationUtils.h"
#include "core/text/ArabicSupport.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/data/SavedResultsProviders.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/widget/TournamentsWidget.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "themes/ThemeManager.h"
#include "ui/kit/popups/slider/QuilSliderPageContentSimpleConfigurable.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"
#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"
#include "ui/widgets/wallet/QuilWalletChipsBehaviour.h"

namespace veltrix::tournaments {

namespace {

// The promo, progress, locked and wallet data of one tournament all carry this same id.
widgets::QuilWidgetId WidgetIdOf(const TournamentEvent& tournament) {
    return {tournament.WidgetId.systemId, tournament.WidgetId.subsystemId, tournament.WidgetId.itemId};
}

// The event controller must already exist, as it is used here without a check.
const TournamentsGradualLaunchController& Gradual(const TournamentsController& controller) {
    return controller.EventController()->GradualLaunchController();
}

bool HasFlag(const TournamentEvent& tournament, TournamentFlags flag) {
    return tournament.Data->Progress().HasFlag(flag);
}

// The first match wins: a finished tournament seen offline is reported as no_internet, and one
// that finished before calibration as time_out.
TournamentStateAnalytics AnalyticsState(const TournamentEvent& tournament) {
    if (!core::ApplicationUtils::IsInternetConnection()) return TournamentStateAnalytics::no_internet;
    if (tournament.IsFinished) return TournamentStateAnalytics::time_out;
    if (!tournament.IsCalibrated()) return TournamentStateAnalytics::calibraion;
    return TournamentStateAnalytics::active;
}

}  // namespace

ui::UiTemplate TournamentsWidgetTemplates::StandardSliderPageContent() {
    return ui::UiTemplate::Of<kit::QuilSliderPageContentSimpleConfigurable>();
}

TournamentsWidgetTemplates TournamentsWidgetTemplates::Standard() {
    return {.BaseWidgetTemplate = ui::UiTemplate::Of<widgets::QuilBaseWidgetController>(),
            .PromoWidgetContentTemplate = ui::UiTemplate::Of<widgets::QuilPromoWidgetContent>(),
            .ProgressWidgetTemplate = ui::UiTemplate::Of<TournamentsWidgetController>(),
            .ProgressWidgetContentTemplate = ui::UiTemplate::Of<TournamentsWidgetContent>(),
            .WalletChipsTemplate = ui::UiTemplate::Of<widgets::QuilWalletChipsBehaviour>(),
            .RewardBadgeTemplate = ui::UiTemplate::Of<widgets::QuilRewardBadgeBehaviour>(),
            .LockedWidgetContent = widgets::QuilPromoWidgetLockedStateContent::Template(),
            .CreateProgressContentData = [](const widgets::QuilWidgetId& id) -> widgets::WidgetContentDataPtr {
                // GetProgressWidgetDataPair casts the content to this type before it adds the
                // locked face, so a factory that returns another type gets a widget without that
                // face.
                return std::make_shared<TournamentsWidgetContentData>(id);
            }};
}

// The templates are taken from the settings at construction. A getter whose template is empty
// there returns null.
TournamentsUiWidgetsProvider::TournamentsUiWidgetsProvider(TournamentsController& controller,
                                                           const TournamentsInitializationData& data,
                                                           SavedExtraScoresProvider& extraScores)
    : TournamentsSubControllerBase(controller, data),
      Templates(controller.Settings().WidgetTemplates),
      _savedExtraScoresProvider(extraScores) {}

// Used by the promo, progress and locked widgets alike. Without time stamps the offset is 0 and
// the server's end is taken as it is.
std::shared_ptr<widgets::QuilWidgetTimerData> TournamentsUiWidgetsProvider::Timer(
    const TournamentEvent& tournament) const {
    // The server's end on the device's clock, so that a device clock that runs ahead still counts down rightly.
    const int64_t offset = Controller.TimeStamps() ? Controller.TimeStamps()->LocalOffset() : 0;
    auto timer = std::make_shared<widgets::QuilWidgetTimerData>();
    // For a FinishDate of 1000 and a device clock 60 seconds ahead, the end becomes 1060, the
    // moment at which the device itself reads the finish.
    timer->endDate = DateTime::FromUnixSeconds(tournament.FinishDate + offset);
    // Unix seconds count from a UTC epoch, so the end must be marked as UTC or it could be read as
    // local time.
    timer->endIsUtc = true;
    timer->timerFormatter = std::make_shared<TournamentsTimerFormatter>();
    return timer;
}

// The type is fixed when the data is built, so a show is reported with the face chosen then. The
// places and the tournament's state are read only when the show happens.
widgets::WidgetAnalyticsDataPtr TournamentsUiWidgetsProvider::Analytics(int32_t gameMode, TournamentWidgetType type) {
    auto analytics = std::make_shared<widgets::QuilWidgetAnalyticsData>();
    analytics->gameMode = gameMode;
    analytics->widgetShow = {this,
                             [this, type](widgets::QuilAbstractWidgetControllerData& data) { OnShow(type, data); }};
    return analytics;
}

// The result points into the settings of the current bundle, so fetch it anew for each build and
// don't keep it. It is null while there is no bundle or the bundle has no promo settings.
const TournamentsPromoWidgetScriptable* TournamentsUiWidgetsProvider::PromoScriptable() const {
    const auto& bundle = Controller.EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    return bundle && bundle->Settings.PromoWidgetScriptable ? &*bundle->Settings.PromoWidgetScriptable : nullptr;
}

// Fills in only the pictures and their unloading, which the promo, progress and locked widgets
// share. The caller still has to set the type and, for a locked or unlocking face, the locked
// state data.
std::shared_ptr<widgets::QuilPromoWidgetContentData> TournamentsUiWidgetsProvider::CreatePromoFace(
    const TournamentEvent& tournament, const TournamentsPromoWidgetScriptable& promo) const {
    const TournamentsLocalizationController& texts = *Controller.LocalizationController();
    auto content =
        std::make_shared<widgets::QuilPromoWidgetContentData>(WidgetIdOf(tournament), kPromoContentHeight, false);
    content->sprite = Controller.EventController()->ResourcesLoader().LoadPromoWidgetSprite(texts.IsArabic());
    content->background = TournamentsUiAssets::Sprite(Controller, promo.Background);
    // The bundle's pictures are the record's to let go once the widget is gone; weak, as the record owns the action.
    const std::weak_ptr<widgets::QuilPromoWidgetContentData> weak = content;
    content->onUnload = {this, [weak] {
                             if (const auto held = weak.lock()) {
                                 held->sprite = nullptr;
                                 held->background = nullptr;
                             }
                         }};
    return content;
}

// Without promo settings in the bundle there is no content, and the promo widget is then left out
// as a whole.
std::shared_ptr<widgets::QuilPromoWidgetContentData> TournamentsUiWidgetsProvider::CreatePromoContentData(
    TournamentEvent& tournament) {
    const TournamentsPromoWidgetScriptable* promo = PromoScriptable();
    if (!promo) return nullptr;
    const TournamentsLocalizationController& texts = *Controller.LocalizationController();
    auto content = CreatePromoFace(tournament, *promo);
    content->title = texts.GetTranslation("tournaments_promo_widget_title", true);
    content->text = texts.GetTranslation("tournaments_promo_widget_description", true);
    content->titleColor = promo->TitleColor;
    content->textColor = promo->TextColor;
    const bool passed = HasFlag(tournament, TournamentFlags::GradualConditionsPassed);
    using Type = widgets::QuilPromoWidgetType;
    // Conditions that exist and aren't passed give Locked. Passed conditions give UnlockAnimation
    // until GradualAnimationShown is set, then DefaultPromo. With no conditions and no passed flag
    // the result is DefaultPromo at once.
    if (!Gradual(Controller).IsConditionsExist() || passed) {
        content->type = passed && !HasFlag(tournament, TournamentFlags::GradualAnimationShown) ? Type::UnlockAnimation
                                                                                               : Type::DefaultPromo;
    } else {
        content->type = Type::Locked;
    }
    // The unlock animation starts from the locked face, so it needs the same data as Locked. The
    // second argument tells the animation's action whether it has to mark the unlock as shown.
    if (content->type != Type::DefaultPromo)
        content->lockedStateData = CreateLockedStateContentData(tournament, content->type == Type::UnlockAnimation);
    return content;
}

// The slider runs from the count the player last saw to the count reached now. The two numbers are
// fixed here, while the texts and colours are fetched anew at each call of their getters.
widgets::QuilPromoWidgetLockedStateContentData TournamentsUiWidgetsProvider::CreateLockedStateContentData(
    TournamentEvent& tournament, bool unlockAnimation) {
    const TournamentsGradualLaunchController& gradual = Gradual(Controller);
    // The first condition alone, at index 0, drives the slider, the title and the text.
    const auto [condition, target, current] = gradual.GetConditionCount(0);
    widgets::QuilPromoWidgetLockedStateContentData locked;
    // A condition without a target has nothing to count: its slider stays empty.
    const auto fraction = [target](uint32_t value) {
        // Both numbers become floats before the division, since whole numbers would give 0 for
        // each value below the target. With a target of 20, a shown value of 5 and a current one
        // of 10, the slider goes from 0.25 to 0.5.
        return target ? static_cast<float>(value) / static_cast<float>(target) : 0.f;
    };
    locked.finalSliderValue = fraction(current);
    locked.startSliderValue = fraction(GradualShownValue(tournament, condition));
    TournamentsController* controller = &Controller;
    TournamentEvent* owner = &tournament;
    locked.onAnimate = {this, [controller, owner, unlockAnimation, condition, current] {
                            // The tournament may have been replaced since the data was built. The
                            // stored pointer is therefore only compared at first, and is followed
                            // only if it is still the current tournament.
                            if (controller->CurrentTournament() != owner) return;
                            // The flag is set when the animation runs and not when the data is
                            // built, so a widget that was built but never animated leaves the
                            // unlock animation due.
                            if (unlockAnimation)
                                owner->Data->Progress().SetFlag(TournamentFlags::GradualAnimationShown);
                            // This is the count from the build, the one the slider ends on. If 10
                            // was reached then and 12 by now, 10 is remembered and the next slider
                            // starts from 10, so the last step isn't skipped.
                            RememberGradualShownValue(*owner, condition, current);
                        }};
    locked.getLockedTitle = {this, [controller] {
                                 // The condition's id is part of the translation key, so each
                                 // condition that can come first needs its own text.
                                 const auto [id, target, current] = Gradual(*controller).GetConditionCount(0);
                                 return controller->LocalizationController()->GetTranslation(
                                     fmt::format("tournaments_gradual_{}_widget_text", id), true);
                             }};
    locked.getLockedText = {
        this, [controller](float value) {
            // Turns the slider's position back into a count, so that the number can follow the
            // slider while it moves.
            constexpr std::string_view kMask = "tournaments_widget_levels_mask";
            const std::string mask = controller->LocalizationController()->GetTranslation(std::string(kMask));
            // The mask must take two arguments, the count reached and the target. A translation
            // that doesn't is reported and shown unfilled instead of being formatted.
            if (!TournamentsTextUtils::CheckMaskArguments(mask, 2)) {
                TournamentsAnalytics::GameHandledException(
                    "TournamentsUiWidgetsProvider", ExceptionReason::invalid_value, "localization",
                    fmt::format("Invalid localization for key {}, args needed {}", kMask, 2));
                return mask;
            }
            const auto [id, target, current] = Gradual(*controller).GetConditionCount(0);
            // The product is rounded, not cut off. In the default rounding mode a half goes to the
            // even number: a target of 5 at 0.5 gives 2.5 and shows 2, while a target of 20 at 0.5
            // shows 10.
            const auto reached = static_cast<int64_t>(std::nearbyint(static_cast<float>(target) * value));
            const std::string text = ui_helpers::FormatText(mask, std::to_string(reached), std::to_string(target));
            // The mask is read unshaped so that its placeholders stay findable; the filled text is shaped here.
            if (!controller->LocalizationController()->IsArabic()) return text;
            // The main localization controller may be absent; the text is then still shaped, with
            // false passed for the digits option.
            const auto* main = localization::LocalizationControllerBase::Instance();
            return core::ArabicSupport::Fix(text, false, main && main->UseHindu());
        }};
    // Takes the theme's colour for the key, or the fallback if the theme has none. As the getters
    // call it each time they run, a change of theme reaches them without new data.
    const auto themed = [controller](const char* key, Color fallback) {
        Color color;
        return controller->ThemesController()->GetColor(key, color, true) ? color : fallback;
    };
    // The default colours are copied out because the getters outlive the local record; a reference
    // to it would dangle once this method returns.
    const Color icon = locked.lockerIconColor, back = locked.lockerBgColor;
    locked.getLockerColors = {this, [themed, icon, back] {
                                  return widgets::ColorPair{themed("tn_widget_locked_locker_icon", icon),
                                                            themed("tn_widget_locked_locker_bg", back)};
                              }};
    const Color sliderBack = locked.sliderBgColor, sliderFill = locked.sliderFillColor;
    locked.getSliderColors = {this, [themed, sliderBack, sliderFill] {
                                  return widgets::ColorPair{themed("tn_widget_locked_slider_back", sliderBack),
                                                            themed("tn_widget_locked_slider_fill", sliderFill)};
                              }};
    return locked;
}

// The tap action is present on the locked face too, and it is the gate that keeps it from doing
// anything there.
std::shared_ptr<widgets::QuilWidgetDataPair> TournamentsUiWidgetsProvider::GetPromoWidgetDataPair(int32_t gameMode) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || !Templates.BaseWidgetTemplate || !Templates.PromoWidgetContentTemplate) return nullptr;
    const auto content = CreatePromoContentData(*tournament);
    if (!content) return nullptr;
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->text = Controller.LocalizationController()->GetTranslation("tournaments_promo_widget_button", true);
    button->ui.overrideColors = true;
    button->ui.getColors = {
        this, [] {
            // Read when the button asks for its colours, not when the data is built. A key that
            // the theme lacks gives white for the background and black for the text.
            const Color background =
                themes::ThemeManager::GetColorStatic("tn_widget_button_background").value_or(Color::White());
            const Color text = themes::ThemeManager::GetColorStatic("tn_widget_button_text").value_or(Color::Black());
            return widgets::ColorPair{background, text};
        }};
    button->click = {this, [this](widgets::QuilAbstractWidgetControllerData& data) {
                         // The gate is checked at the tap, not at the build, so a widget built as
                         // locked reacts once the conditions are passed. Until then a tap neither
                         // opens anything nor sends an event.
                         if (IsGateOpen()) OnTap(TournamentWidgetType::promo, data);
                     }};
    // Only the Locked face counts as locked in the analytics; one that is playing its unlock
    // animation is already reported as promo.
    const TournamentWidgetType shown = content->type == widgets::QuilPromoWidgetType::Locked
                                           ? TournamentWidgetType::locked
                                           : TournamentWidgetType::promo;
    auto data = std::make_shared<widgets::QuilBaseWidgetData>(
        WidgetIdOf(*tournament), widgets::QuilWidgetContentDataPair{Templates.PromoWidgetContentTemplate, content},
        Timer(*tournament), button, Analytics(gameMode, shown));
    return std::make_shared<widgets::QuilWidgetDataPair>(
        widgets::QuilWidgetDataPair{Templates.BaseWidgetTemplate, data});
}

// The one check behind taps on both the promo and the progress widget. It is closed without a
// tournament, and otherwise open if there are no conditions or they have been passed.
bool TournamentsUiWidgetsProvider::IsGateOpen() const {
    const TournamentEvent* tournament = Controller.CurrentTournament();
    return tournament &&
           (!Gradual(Controller).IsConditionsExist() || HasFlag(*tournament, TournamentFlags::GradualConditionsPassed));
}

// Unlike the promo widget, this one is still built without the bundle's promo settings; it then
// just has no locked face.
std::shared_ptr<widgets::QuilWidgetDataPair> TournamentsUiWidgetsProvider::GetProgressWidgetDataPair(int32_t gameMode) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || !Templates.ProgressWidgetTemplate || !Templates.ProgressWidgetContentTemplate ||
        !Templates.CreateProgressContentData) {
        return nullptr;
    }
    const bool gated = Gradual(Controller).IsConditionsExist();
    const bool passed = HasFlag(*tournament, TournamentFlags::GradualConditionsPassed);
    const bool locked = gated && !passed;
    // The unlock is due only if conditions exist, were passed and the animation hasn't been marked
    // as shown. It can't be true together with locked, so the type below needs only one test.
    const bool unlockDue = gated && passed && !HasFlag(*tournament, TournamentFlags::GradualAnimationShown);
    const widgets::QuilWidgetId id = WidgetIdOf(*tournament);
    widgets::WidgetContentDataPtr content = Templates.CreateProgressContentData(id);
    // The progress widget keeps the locked face that it opens from.
    const TournamentsPromoWidgetScriptable* promo = PromoScriptable();
    // The cast gives null for a null content or one of another type, and both are then passed on
    // unchanged.
    if (auto* own = dynamic_cast<TournamentsWidgetContentData*>(content.get()); own && (locked || unlockDue) && promo) {
        own->PromoData = CreatePromoFace(*tournament, *promo);
        own->PromoData->type =
            locked ? widgets::QuilPromoWidgetType::Locked : widgets::QuilPromoWidgetType::UnlockAnimation;
        own->PromoData->lockedStateData = CreateLockedStateContentData(*tournament, unlockDue);
        // The icon is loaded when it is asked for, in the language of that moment. Without a
        // localization controller the non-Arabic picture is taken.
        own->IconSpriteGetter = {this, [this] {
                                     const TournamentsLocalizationController* texts =
                                         Controller.LocalizationController();
                                     return Controller.EventController()->ResourcesLoader().LoadPromoWidgetSprite(
                                         texts && texts->IsArabic());
                                 }};
        own->LockedStateContent = Templates.LockedWidgetContent;
    }
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->click = {this, [this](widgets::QuilAbstractWidgetControllerData& data) {
                         if (!IsGateOpen()) return;
                         // The sound is requested after the gate check but before OnTap, so it is
                         // also requested for a tap that OnTap then drops because a calibrated
                         // tournament has no leaderboards.
                         Data.SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
                         OnTap(TournamentWidgetType::progress, data);
                     }};
    auto data = std::make_shared<widgets::QuilBaseWidgetData>(
        id, widgets::QuilWidgetContentDataPair{Templates.ProgressWidgetContentTemplate, content}, Timer(*tournament),
        button, Analytics(gameMode, locked ? TournamentWidgetType::locked : TournamentWidgetType::progress));
    return std::make_shared<widgets::QuilWidgetDataPair>(
        widgets::QuilWidgetDataPair{Templates.ProgressWidgetTemplate, data});
}

// Doesn't check that conditions exist or that the unlock was already shown, so the caller decides
// when this widget is due. Passed conditions give the unlock animation, others the locked face.
std::shared_ptr<widgets::QuilWidgetDataPair> TournamentsUiWidgetsProvider::GetLockedWidgetDataPair(int32_t gameMode) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    const TournamentsPromoWidgetScriptable* promo = PromoScriptable();
    if (!tournament || !Templates.BaseWidgetTemplate || !Templates.LockedWidgetContent || !promo) return nullptr;
    const bool passed = HasFlag(*tournament, TournamentFlags::GradualConditionsPassed);
    auto content = CreatePromoFace(*tournament, *promo);
    content->type = passed ? widgets::QuilPromoWidgetType::UnlockAnimation : widgets::QuilPromoWidgetType::Locked;
    content->lockedStateData = CreateLockedStateContentData(*tournament, passed);
    // The locked layout itself serves as the widget's content here, and not the promo template.
    // The factory captures it by value, as it runs after this method has returned.
    ui::UiTemplate locked = ui::UiTemplate::Of<widgets::QuilPromoWidgetLockedStateContent>(
        [layout = Templates.LockedWidgetContent] { return layout; });
    // The null is the button: this widget has no tap action, and reports only its shows.
    auto data = std::make_shared<widgets::QuilBaseWidgetData>(
        WidgetIdOf(*tournament), widgets::QuilWidgetContentDataPair{std::move(locked), content}, Timer(*tournament),
        nullptr, Analytics(gameMode, TournamentWidgetType::locked));
    return std::make_shared<widgets::QuilWidgetDataPair>(
        widgets::QuilWidgetDataPair{Templates.BaseWidgetTemplate, data});
}

std::shared_ptr<widgets::QuilWalletDataPair> TournamentsUiWidgetsProvider::GetWalletWidgetDataPair(
    bool enableRewarded) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    SpritePtr icon;
    // The order matters: GetSpecialIconSprite fills in the icon, so the test for an empty icon has
    // to come after the call.
    if (!tournament || Controller.UiController()->GetSpecialIconSprite(icon, true) == SpecialIconType::None || !icon ||
        !Templates.WalletChipsTemplate || !Templates.RewardBadgeTemplate) {
        return nullptr;
    }
    // The wallet counts towards a total score, so it needs a calibrated tournament that has both a
    // total score and leaderboards.
    if (!tournament->HasLeaderboards() || !tournament->HasTotalScore() || !tournament->IsCalibrated()) return nullptr;
    if (Gradual(Controller).IsConditionsExist() && !HasFlag(*tournament, TournamentFlags::GradualConditionsPassed))
        return nullptr;
    const auto [initial, modified] = Controller.ModifiersApplier()->GetLastEarnedScore();
    // If either the score before the modifiers or the one after them is zero, there is no gain to
    // show.
    if (initial == 0 || modified == 0) return nullptr;
    auto wallet = std::make_shared<widgets::QuilWalletData>();
    wallet->id = WidgetIdOf(*tournament);
    wallet->icon = icon;
    // The total already includes the last gain, so taking that off gives the number to count up
    // from. A total of 500 with a modified gain of 60 starts at 440; a total of 40 with the same
    // gain starts at 0, not at -20.
    wallet->startAmount = std::max(0, tournament->GetCalibratedScore() - modified);
    // This is the score before the modifiers. Their shares travel separately in modifiersData, so
    // putting the modified score here would count them twice in OnWalletCollect.
    wallet->amount = initial;
    wallet->rewardedEnable = enableRewarded;
    wallet->walletCollectReward = {this, &TournamentsUiWidgetsProvider::OnWalletCollect};
    wallet->updateAmountRequest = {this, [this](widgets::QuilWalletData& data) { return OnWalletAmount(data); }};
    // The modifiers' shares: the wallet shows them, and the boost counts them into its base.
    wallet->modifiersData = Controller.ModifiersApplier()->GetWalletModifiersData();
    return std::make_shared<widgets::QuilWalletDataPair>(
        widgets::QuilWalletDataPair{Templates.WalletChipsTemplate, Templates.RewardBadgeTemplate, wallet});
}

// Once the tournament is gone, the last total read is returned again, so the wallet doesn't drop
// to another number while it is still on screen.
int TournamentsUiWidgetsProvider::OnWalletAmount(widgets::QuilWalletData&) {
    if (const TournamentEvent* tournament = Controller.CurrentTournament()) {
        _lastWalletAmount = tournament->GetCalibratedScore();
    }
    return _lastWalletAmount;
}

// Saves only the extra part that the multiplier adds, as the base has already been earned. Without
// a current tournament nothing is saved or sent.
void TournamentsUiWidgetsProvider::OnWalletCollect(widgets::QuilWalletData& wallet) {
    if (!Controller.CurrentTournament()) return;
    // A negative amount is raised to 0 first, as the cast to unsigned would turn it into a huge
    // number.
    uint32_t base = static_cast<uint32_t>(std::max(0, wallet.amount));
    for (const widgets::QuilWalletModifierData& modifier : wallet.modifiersData) base += modifier.amount;
    if (base == 0) return;
    // An amount of 100 with shares of 20 and 30 makes a base of 150, and a multiplier of 1.5 then
    // adds 75. Fractions go up: a base of 15 adds 7.5, saved as 8.
    const auto extra = static_cast<int32_t>(std::ceil((wallet.rewardedMultiplier - 1) * static_cast<float>(base)));
    _savedExtraScoresProvider.SaveExtraScore(extra, static_cast<int32_t>(base));
    // Asked for only after the save, so that the extra score is already handed over when the
    // request starts.
    Controller.BackendController()->TrySendRequestToServer(RequestReason::empty);
}

void TournamentsUiWidgetsProvider::OnShow(TournamentWidgetType type,
                                          const widgets::QuilAbstractWidgetControllerData& data) {
    SendWidgetEvent(type, data, false);
}

// The event's result decides whether the tap goes on: if it couldn't be reported for this
// tournament, the UI controller isn't told of it either.
void TournamentsUiWidgetsProvider::OnTap(TournamentWidgetType type,
                                         const widgets::QuilAbstractWidgetControllerData& data) {
    if (SendWidgetEvent(type, data, true)) Controller.UiController()->OnWidgetClicked(type);
}

// Returns false if there is no tournament, or a calibrated one without leaderboards, and sends
// nothing then. True means that the event was passed to the analytics.
bool TournamentsUiWidgetsProvider::SendWidgetEvent(TournamentWidgetType type,
                                                   const widgets::QuilAbstractWidgetControllerData& data, bool tap) {
    const TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || (tournament->IsCalibrated() && !tournament->HasLeaderboards())) return false;
    // Before calibration there are no places to report, so both are sent as -1.
    const auto [placeSum, placeBest] =
        tournament->IsCalibrated() ? tournament->GetPlaces() : std::pair<int32_t, int32_t>{-1, -1};
    // A widget without analytics data is reported at position 0, which looks the same as a widget
    // that really has that position.
    const int32_t position = data.analyticsData ? data.analyticsData->widgetPosition : 0;
    if (tap)
        TournamentsAnalytics::WidgetAction(tournament->Name, placeSum, placeBest, AnalyticsState(*tournament), type,
                                           TournamentWidgetAction::open, position);
    else
        TournamentsAnalytics::WidgetShow(tournament->Name, placeSum, placeBest, AnalyticsState(*tournament), type,
                                         position);
    return true;
}

}  // namespace veltrix::tournaments
