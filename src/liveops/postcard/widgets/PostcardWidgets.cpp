/*
 * Builds the cards and wallet entries that a win screen shows for live postcard events. The
 * feature half walks the controller's live events, drops those whose state or gradual launch keeps
 * them back, lets WidgetSelectionHelper pick a kind and calls the matching builder of the data
 * provider; an empty result drops the event. Callbacks that need the event keep its id and look it
 * up again when they run. The two gradual flags and the recorded shown values tie the halves
 * together: builders read them, the locked view's animation callback writes them, and that changes
 * what the next list holds. Listing wallets is not a plain read, since it clears the income it has
 * listed.
 */
#include "liveops/postcard/widgets/PostcardWidgets.h"

#include <cmath>

#include <fmt/format.h>

#include "core/extensions/DateTimeExt.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::postcard {

using Kind = widgets::WidgetSelectionHelper::WidgetType;
using WidgetType = PostcardAnalytics::WidgetType;

namespace {

constexpr float kContentHeight = 66;

widgets::QuilWidgetId ToWidgetId(const core::QuilId& id) {
    return {id.systemId, id.subsystemId, id.itemId};
}

// True only when the event has a gradual launch and that launch really carries conditions; a
// launch object without conditions counts as no gate at all.
bool HasGradualConditions(const PostcardEvent& event) {
    const events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    return gradual && gradual->IsConditionsExist();
}

bool HasFlag(const PostcardEvent& event, uint64_t flag) {
    return event.MetaData().HasFlag(flag);
}

// Null both when the controller has no UI and when its UI is another implementation of the
// interface, so callers test the result before using it.
SubControllerUi* Ui(const PostcardController& controller) {
    return dynamic_cast<SubControllerUi*>(controller.Ui());
}

// Widget data without analytics reports position 0, the same value as a real first place would
// give.
int32_t PositionOf(const widgets::QuilAbstractWidgetControllerData& data) {
    return data.analyticsData ? data.analyticsData->widgetPosition : 0;
}

// The wallet keeps its base amount and its modifiers apart, so the full value is their sum: an
// amount of 20 with modifiers of 5 and 10 gives 35. The reward and the analytics both use this
// total.
int32_t WalletValue(const widgets::QuilWalletData& wallet) {
    int32_t total = wallet.amount;
    for (const widgets::QuilWalletModifierData& modifier : wallet.modifiersData) {
        total += static_cast<int32_t>(modifier.amount);
    }
    return total;
}

/// The first gradual condition as (id, target, actual), and the value last shown to the player.
struct Condition {
    uint32_t id = 0;
    uint32_t target = 0;
    uint32_t actual = 0;
    // Empty when no value is recorded for this condition. The locked slider and IsLockedDue both
    // read that as 0.
    std::optional<uint32_t> shown;
};

// Only the condition at index 0 is read, so further conditions of a launch do not show on the
// locked view. Without a gradual launch the id, target and actual stay 0, and the target of 0 has
// to be guarded before dividing.
Condition FirstCondition(PostcardEvent& event) {
    Condition condition;
    if (const events::CommonEventGradualLaunch* gradual = event.GradualLaunch()) {
        std::tie(condition.id, condition.target, condition.actual) = gradual->GetConditionCount(0);
    }
    const auto& shown = event.Progress().EventData().gradualLaunchShownValues;
    if (const auto found = shown.find(condition.id); found != shown.end()) condition.shown = found->second;
    return condition;
}

}  // namespace

// The data provider.

uint32_t PostcardFeatureWidgetsDataProvider::ExtraCurrency(float multiplier, int32_t amount) {
    // Gives only what comes on top of the amount already paid, rounded up: a multiplier of 1.5 on
    // 5 gives 2.5 and so 3, and a multiplier of 2 on 20 gives 20.
    const double extra = std::ceil((static_cast<double>(multiplier) - 1) * static_cast<double>(amount));
    // A multiplier of 1 or less gives zero or a negative number here. The test comes before the
    // cast because a negative double does not convert to a meaningful unsigned value.
    return extra > 0 ? static_cast<uint32_t>(extra) : 0;
}

int32_t PostcardFeatureWidgetsDataProvider::LockedCount(uint32_t target, float sliderValue) {
    // Turns the slider's fraction back into a count. Rounding to nearest matters because the
    // fraction went through a float: 7 of 30 may come back slightly under 7, and plain truncation
    // would show 6. Under the default rounding mode an exact half goes to the even number, so 2.5
    // shows as 2.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(target) * sliderValue));
}

std::shared_ptr<widgets::QuilWidgetTimerData> PostcardFeatureWidgetsDataProvider::Timer(
    const PostcardEvent& event) const {
    return std::make_shared<widgets::QuilWidgetTimerData>(widgets::QuilWidgetTimerData{
        .endDate = core::FromUnixTimestamp(event.FinishDate()), .endIsUtc = event.DatesClock().IsUtc()});
}

std::shared_ptr<widgets::QuilWidgetAnalyticsData> PostcardFeatureWidgetsDataProvider::ShowAnalytics(
    PostcardEvent& event, int type) const {
    auto analytics = std::make_shared<widgets::QuilWidgetAnalyticsData>();
    const uint32_t eventId = event.EventId();
    // The callback runs later than this function, so it captures the id rather than the reference
    // and reports nothing when the controller no longer has the event. The -1 sits where the
    // wallet's call passes its value, as a card has no amount.
    analytics->widgetShow = {this, [this, eventId, type](widgets::QuilAbstractWidgetControllerData& data) {
                                 PostcardEvent* live = _controller.GetEvent(eventId);
                                 if (!live || !dynamic_cast<widgets::QuilBaseWidgetData*>(&data)) return;
                                 PostcardAnalytics::WidgetShow(*live, static_cast<WidgetType>(type), PositionOf(data),
                                                               -1, false);
                             }};
    return analytics;
}

// Makes a fresh content object on each call, so callers may set its type, texts and locked state
// freely. Null without the UI or the package's promo asset, and each builder that needs the look
// then returns no card.
std::shared_ptr<widgets::QuilPromoWidgetContentData> PostcardFeatureWidgetsDataProvider::PromoLook(
    PostcardEvent& event) const {
    const SubControllerUi* ui = Ui(_controller);
    const auto look = ui ? ui->GetPromoWidgetScriptable(event) : std::nullopt;
    if (!look) return nullptr;
    auto promo =
        std::make_shared<widgets::QuilPromoWidgetContentData>(ToWidgetId(event.WidgetId()), kContentHeight, true);
    promo->sprite = look->sprite;
    promo->background = look->background;
    promo->titleColor = look->data.titleColor;
    promo->textColor = look->data.textColor;
    return promo;
}

// Fills the part of the promo data that draws the gradual launch's slider and locker. With a
// target of 20, an actual of 10 and a recorded value of 5, the slider runs from 0.25 to 0.5. Pass
// unlocking only when the conditions are passed and the animation is still unseen, because it
// decides whether playing the view marks the unlock as shown.
void PostcardFeatureWidgetsDataProvider::SetLockedState(widgets::QuilPromoWidgetContentData& promo,
                                                        PostcardEvent& event, bool unlocking) const {
    const Condition condition = FirstCondition(event);
    const uint32_t eventId = event.EventId();
    widgets::QuilPromoWidgetLockedStateContentData& locked = promo.lockedStateData;
    // The lambda guards against a target of 0, which FirstCondition returns for an event without a
    // gradual launch; the slider then stays at 0 instead of dividing by zero.
    const auto ratio = [&](uint32_t value) {
        return condition.target == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(condition.target);
    };
    locked.finalSliderValue = ratio(condition.actual);
    locked.startSliderValue = condition.shown ? ratio(*condition.shown) : 0;
    // Called with a slider position, so the count in the text can follow the slider. The target is
    // captured by value because the local condition is gone by then.
    locked.getLockedText = {this, [this, eventId, target = condition.target](float value) {
                                const SubControllerLocalization* texts = _controller.Localization();
                                const std::string mask = texts ? texts->GetLockedWidgetMaskTranslation(eventId) : "";
                                if (mask.empty()) return std::string();
                                // Unshaped, as every postcard text: the label joins Arabic letters itself, and shaping
                                // twice would turn the text back to front. A mask that does not format, from a
                                // package, shows as it is rather than throwing out of the widget.
                                try {
                                    // Argument 0 is the count at this slider position and argument
                                    // 1 the target: position 0.5 with a target of 20 passes 10 and
                                    // 20.
                                    return fmt::format(fmt::runtime(mask), LockedCount(target, value), target);
                                } catch (const fmt::format_error&) {
                                    return mask;
                                }
                            }};
    locked.getLockedTitle = {this, [this, eventId, id = condition.id] {
                                 const SubControllerLocalization* texts = _controller.Localization();
                                 return texts ? texts->GetLockedWidgetsTitleTranslation(eventId, id) : std::string();
                             }};
    // The theme is asked each time the colours are requested, not when the card is built. The
    // colours that the locked data already holds are captured as fallbacks, so a theme may
    // override one of a pair and leave the other.
    const auto themed = [this, eventId](std::string_view key, Color fallback) {
        return _controller.Themes().GetColor(eventId, std::string(key)).value_or(fallback);
    };
    namespace Keys = Constants::Themes::GradualLaunch;
    locked.getSliderColors = {this, [themed, bg = locked.sliderBgColor, fill = locked.sliderFillColor] {
                                  return widgets::ColorPair{themed(Keys::LockedWidgetSliderBack, bg),
                                                            themed(Keys::LockedWidgetSliderFill, fill)};
                              }};
    locked.getLockerColors = {this, [themed, icon = locked.lockerIconColor, bg = locked.lockerBgColor] {
                                  return widgets::ColorPair{themed(Keys::LockedWidgetLockerIcon, icon),
                                                            themed(Keys::LockedWidgetLockerBg, bg)};
                              }};
    // What the slider reached is where it starts next time; the unlock plays once.
    locked.onAnimate = {this, [this, eventId, id = condition.id, actual = condition.actual, unlocking] {
                            PostcardEvent* live = _controller.GetEvent(eventId);
                            if (!live) return;
                            if (unlocking) {
                                // This flag ends the unlock state: IsLockedDue turns false for a
                                // passed event, the builders stop choosing the unlock animation,
                                // and GetWalletsList begins to accept the event.
                                live->MetaData().SetFlag(PostcardEventFlags::GradualAnimationShown);
                                _controller.CommonData().SaveCommon();
                            }
                            // Stores the actual value captured when the card was built, which is
                            // the one the slider ended on. Progress made since then still differs
                            // from it, so IsLockedDue can ask for the locked card again.
                            live->Progress().EventData().gradualLaunchShownValues[id] = actual;
                            live->DataProvider().Save();
                        }};
}

std::optional<widgets::QuilWidgetDataPair> PostcardFeatureWidgetsDataProvider::GetPromoWidgetDataPair(
    PostcardEvent& event) const {
    const std::shared_ptr<widgets::QuilPromoWidgetContentData> promo = PromoLook(event);
    const SubControllerLocalization* texts = _controller.Localization();
    const IPostcardEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    if (!promo || !texts) return std::nullopt;
    const PostcardTexts words = texts->GetPromoWidgetTranslations(event.EventId());
    // The texts come by position: title, body, button. A shorter list leaves the remaining texts
    // empty instead of reading past its end.
    promo->title = words.size() > 0 ? words[0] : std::string();
    promo->text = words.size() > 1 ? words[1] : std::string();
    const bool passed = HasFlag(event, PostcardEventFlags::GradualConditionsPassed);
    // The locked look is chosen only when the package registers a gradual popup; otherwise a
    // held-back event keeps the type it was created with. The two branches exclude each other
    // through the passed flag, so an event is either locked or due its one unlock animation.
    if (HasGradualConditions(event) && !passed && registrar && registrar->HasGradualPopup()) {
        promo->type = widgets::QuilPromoWidgetType::Locked;
    } else if (passed && !HasFlag(event, PostcardEventFlags::GradualAnimationShown)) {
        promo->type = widgets::QuilPromoWidgetType::UnlockAnimation;
    }
    if (promo->type != widgets::QuilPromoWidgetType::DefaultPromo) {
        // The locked data is needed for the unlock animation as well as for the locked look,
        // because that animation starts from the locked view.
        SetLockedState(*promo, event, promo->type == widgets::QuilPromoWidgetType::UnlockAnimation);
    }
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->text = words.size() > 2 ? words[2] : std::string();
    const uint32_t eventId = event.EventId();
    button->click = {
        this, [this, eventId](widgets::QuilAbstractWidgetControllerData& data) { OnClick(eventId, data, true); }};
    // An unlocking card is reported as a promo, not as locked, since its event can already be
    // opened.
    const bool locked = promo->type == widgets::QuilPromoWidgetType::Locked;
    auto widgetData = std::make_shared<widgets::QuilBaseWidgetData>(
        promo->id, widgets::QuilWidgetContentDataPair{SubControllerUi::GetPromoWidgetContentTemplate(), promo},
        Timer(event), std::move(button),
        ShowAnalytics(event, static_cast<int>(locked ? WidgetType::locked : WidgetType::promo)));
    return widgets::QuilWidgetDataPair{SubControllerUi::GetBaseWidgetTemplate(), widgetData};
}

// Differs from the promo card in three ways: it asks for no registered gradual popup, fills the
// locked state whatever the type, and carries neither texts nor a button.
std::optional<widgets::QuilWidgetDataPair> PostcardFeatureWidgetsDataProvider::GetLockedWidgetDataPair(
    PostcardEvent& event) const {
    const std::shared_ptr<widgets::QuilPromoWidgetContentData> promo = PromoLook(event);
    if (!promo) return std::nullopt;
    const bool passed = HasFlag(event, PostcardEventFlags::GradualConditionsPassed);
    if (HasGradualConditions(event) && !passed) {
        promo->type = widgets::QuilPromoWidgetType::Locked;
    } else if (passed && !HasFlag(event, PostcardEventFlags::GradualAnimationShown)) {
        promo->type = widgets::QuilPromoWidgetType::UnlockAnimation;
    }
    SetLockedState(*promo, event, promo->type == widgets::QuilPromoWidgetType::UnlockAnimation);
    // Nothing to open while the launch holds the event back: no button.
    auto widgetData = std::make_shared<widgets::QuilBaseWidgetData>(
        promo->id, widgets::QuilWidgetContentDataPair{SubControllerUi::GetLockedWidgetContentTemplate(), promo},
        Timer(event), nullptr, ShowAnalytics(event, static_cast<int>(WidgetType::locked)));
    return widgets::QuilWidgetDataPair{SubControllerUi::GetBaseWidgetTemplate(), widgetData};
}

std::optional<widgets::QuilWidgetDataPair> PostcardFeatureWidgetsDataProvider::GetProgressWidgetDataPair(
    PostcardEvent& event) const {
    // Only events that run through progress have this card, and its content comes from the
    // _progressContent callback; while that is unset no progress card is built.
    if (!event.IsThroughProgress() || !_progressContent) return std::nullopt;
    const SubControllerUi* ui = Ui(_controller);
    const SubControllerLocalization* texts = _controller.Localization();
    if (!ui || !texts) return std::nullopt;
    auto [base, content] = ui->GetWidgetTemplates(event);
    if (!base || !content) return std::nullopt;

    std::shared_ptr<widgets::QuilPromoWidgetContentData> promo;
    ui::UiTemplate lockedContent;
    const bool passed = HasFlag(event, PostcardEventFlags::GradualConditionsPassed);
    const bool shown = HasFlag(event, PostcardEventFlags::GradualAnimationShown);
    // The locked overlay stays until the conditions are passed and the unlock has also been shown.
    // Passed but not yet shown still enters here, with unlocking true below, so the animation gets
    // its one run.
    if (HasGradualConditions(event) && !(passed && shown)) {
        promo = PromoLook(event);
        // Without the package's promo look there is no locked view to lay over the card, and the bare card would
        // show a held-back event as open.
        if (!promo) return std::nullopt;
        promo->lockedStateData.animateToPromoState = false;
        SetLockedState(*promo, event, passed && !shown);
        lockedContent = SubControllerUi::GetLockedWidgetContentTemplate();
    }
    // Outside a gradual launch promo is null and lockedContent is empty, so the content builder
    // has to accept both. It may also return null, and then there is no card.
    widgets::WidgetContentDataPtr contentData = _progressContent(event, promo, lockedContent);
    if (!contentData) return std::nullopt;

    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    const uint32_t eventId = event.EventId();
    // Unshaped: the button's label shapes Arabic itself.
    button->getText = {this, [this, eventId] {
                           const SubControllerLocalization* words = _controller.Localization();
                           return words ? words->GetTranslationWithSwap("um_postcard_to_event", eventId, false, false)
                                              .value_or(std::string())
                                        : std::string();
                       }};
    button->click = {
        this, [this, eventId](widgets::QuilAbstractWidgetControllerData& data) { OnClick(eventId, data, false); }};
    auto widgetData = std::make_shared<widgets::QuilBaseWidgetData>(
        contentData->id,
        widgets::QuilWidgetContentDataPair{ui::UiTemplate::FromBundle<widgets::QuilAbstractWidgetContent>(content),
                                           contentData},
        Timer(event), std::move(button), ShowAnalytics(event, static_cast<int>(WidgetType::progress)));
    return widgets::QuilWidgetDataPair{ui::UiTemplate::FromBundle<widgets::QuilBaseWidgetController>(base), widgetData};
}

// Shared by the promo and progress buttons, with isPromo telling them apart for the gate and the
// analytics. The sound, the analytics and the onboarding step come before the attempt to open, so
// they happen even when the event screen refuses.
void PostcardFeatureWidgetsDataProvider::OnClick(uint32_t eventId,
                                                 const widgets::QuilAbstractWidgetControllerData& data,
                                                 bool isPromo) const {
    PostcardEvent* event = _controller.GetEvent(eventId);
    if (!event || !dynamic_cast<const widgets::QuilBaseWidgetData*>(&data)) return;
    // A card still held back by its gradual launch opens nothing.
    if (isPromo && HasGradualConditions(*event) && !HasFlag(*event, PostcardEventFlags::GradualConditionsPassed)) {
        return;
    }
    if (PostcardCommonSubControllerSounds* sounds = _controller.Sounds()) sounds->SoundClick();
    PostcardAnalytics::WidgetAction(*event, isPromo ? WidgetType::promo : WidgetType::progress,
                                    PostcardAnalytics::WidgetActionType::open, PositionOf(data), -1, false);
    event->Onboarding().WidgetClick();
    SubControllerUi* ui = Ui(_controller);
    // A refusal, such as that of a finished event in the keys mode, leads to the start screen, so
    // the click still takes the player somewhere. Without a UI nothing opens.
    if (!ui || !ui->TryOpenEventScreenFromWidget(*event)) {
        if (ui) ui->OpenStartScreen();
    }
}

// Must run before the last level income is reset, because both the start amount and the shown
// amount are read from it here.
std::shared_ptr<widgets::QuilWalletDataPair> PostcardFeatureWidgetsDataProvider::GetWalletWidgetDataPair(
    PostcardEvent& event, const widgets::QuilWidgetSetup& setup, SpritePtr icon) const {
    PostcardEventProgressCurrencyController& currency = event.Progress().Currency();
    const uint32_t income = currency.LastAnyLevelIncome();
    const uint32_t eventId = event.EventId();
    auto wallet = std::make_shared<widgets::QuilWalletData>();
    wallet->id = ToWidgetId(event.WidgetId());
    wallet->icon = std::move(icon);
    // The balance already holds the income, so the counter starts below it: a balance of 120 with
    // an income of 20 starts at 100. Both are cast to int first, since an unsigned subtraction
    // would wrap if the income were the larger.
    wallet->startAmount = static_cast<int>(currency.CurrentBalance()) - static_cast<int>(income);
    // With modifiers applied, the wallet shows the amount before them and lists each one
    // separately, and WalletValue adds them up again. Without them the whole income is the amount.
    if (const auto& modified = currency.LastModifierApplyResult()) {
        wallet->amount = static_cast<int>(modified->startAmount);
        wallet->modifiersData = modified->modifierDataList;
    } else {
        wallet->amount = static_cast<int>(income);
    }
    // The rewarded offer needs the consent of both the widget setup and the event's own bundle; an
    // event without a bundle never offers it.
    wallet->rewardedEnable =
        setup.enableRewardedForWalletWidget && event.Bundle() && event.Bundle()->enableRewardedForWalletWidget;
    wallet->walletCollectReward = {
        this, [this, eventId](widgets::QuilWalletData& collected) {
            PostcardEvent* live = _controller.GetEvent(eventId);
            if (!live) return;
            // The income itself is already in the balance, so only the difference is added:
            // collecting 20 with a multiplier of 2 adds another 20, not 40.
            const uint32_t extra = ExtraCurrency(collected.rewardedMultiplier, WalletValue(collected));
            const int gameMode = collected.analyticsData ? collected.analyticsData->gameMode : 0;
            live->Progress().Currency().AddCurrency(extra, std::to_string(gameMode), true, true);
        }};
    // Answers with the balance at the time of asking, so a reward collected meanwhile is included;
    // -1 says that the event is gone.
    wallet->updateAmountRequest = {this, [this, eventId](widgets::QuilWalletData&) {
                                       PostcardEvent* live = _controller.GetEvent(eventId);
                                       return live ? static_cast<int>(live->Progress().Currency().CurrentBalance())
                                                   : -1;
                                   }};
    wallet->analyticsData = widgets::QuilWalletAnalyticsData{
        .showCollectWindow = {this,
                              [this, eventId](widgets::QuilWalletData& shown) {
                                  PostcardEvent* live = _controller.GetEvent(eventId);
                                  if (!live || !shown.analyticsData) return;
                                  PostcardAnalytics::WidgetShow(
                                      *live, WidgetType::currency, shown.analyticsData->walletScreenPosition,
                                      WalletValue(shown),
                                      shown.rewardedEnable && shown.analyticsData->isRewardedEnableFromWidget);
                              }},
        .clickOnReward = {this, [this, eventId](widgets::QuilWalletData& clicked) {
                              PostcardEvent* live = _controller.GetEvent(eventId);
                              if (!live || !clicked.analyticsData) return;
                              PostcardAnalytics::WidgetAction(
                                  *live, WidgetType::currency, PostcardAnalytics::WidgetActionType::double_currency,
                                  clicked.analyticsData->walletScreenPosition, WalletValue(clicked), true);
                          }}};
    return widgets::QuilWalletDataPair::Standard(std::move(wallet));
}

// The feature.

int PostcardFeatureWinScreenWidgets::SetupMode(const PostcardEvent& event) {
    if (event.IsThroughProgress()) return 1;
    return event.IsEventUniversal() ? 2 : 0;
}

// Tells whether the locked card has something new to show. Before the conditions are passed that
// means a changed count: an actual of 7 against a recorded 5 is due, while 5 against 5 is not.
// Once they are passed it is due until the unlock animation has been shown.
bool PostcardFeatureWinScreenWidgets::IsLockedDue(PostcardEvent& event) {
    const IPostcardEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    if (!HasGradualConditions(event) || !registrar || !registrar->HasGradualPopup()) return false;
    if (HasFlag(event, PostcardEventFlags::GradualConditionsPassed)) {
        return !HasFlag(event, PostcardEventFlags::GradualAnimationShown);
    }
    const Condition condition = FirstCondition(event);
    // A condition with no recorded value compares as 0, so a launch without any progress does not
    // claim the locked card.
    return condition.actual != condition.shown.value_or(0);
}

std::vector<widgets::QuilWidgetDataPair> PostcardFeatureWinScreenWidgets::GetWidgetsList(int32_t gameMode) const {
    std::vector<widgets::QuilWidgetDataPair> pairs;
    for (const std::shared_ptr<PostcardEvent>& event : _controller.LiveEvents()) {
        if (event->IsTerminated() || !event->IsCanShowFullUi()) continue;
        const events::CommonEventGradualLaunch* gradual = event->GradualLaunch();
        // A gradual launch that may not show its banner keeps the event out, unless the banner was
        // shown before or the conditions are passed. Either flag keeps an event that the player
        // already knows from vanishing again.
        if (gradual && !gradual->IsBannerCanShow() && !HasFlag(*event, PostcardEventFlags::BannerShown) &&
            !HasFlag(*event, PostcardEventFlags::GradualConditionsPassed)) {
            continue;
        }
        const PostcardGeneralState state = event->GeneralState();
        if (!IsActive(state) && !IsFinished(state)) continue;
        const int mode = SetupMode(*event);
        // An event whose mode has no configured setup gets no card; there is no fallback to
        // another mode.
        const auto setup = std::ranges::find(_setups, mode, &widgets::QuilWidgetSetup::setupMode);
        if (setup == _setups.end()) continue;
        // A global level index of 0 counts as no progress yet, and IsLockedDue passes on whether
        // the locked card has news. The kind returned picks the builder below.
        const Kind kind = widgets::WidgetSelectionHelper::GetWidgetType(
            &*setup, gameMode, event->Progress().CurrentLevelIndexGlobal() != 0, IsLockedDue(*event));
        std::optional<widgets::QuilWidgetDataPair> pair;
        switch (kind) {
            case Kind::Progress: pair = _widgetsProvider->GetProgressWidgetDataPair(*event); break;
            case Kind::Promo: pair = _widgetsProvider->GetPromoWidgetDataPair(*event); break;
            case Kind::Locked: pair = _widgetsProvider->GetLockedWidgetDataPair(*event); break;
            case Kind::None: break;
        }
        if (!pair || !pair->data) continue;
        // Set here rather than in the builders, as the chosen kind is known only at this point.
        pair->data->additionalData = {
            .startDataUnix = event->StartDate(), .duration = event->Duration(), .widgetType = kind};
        pairs.push_back(std::move(*pair));
    }
    return pairs;
}

std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> PostcardFeatureWinScreenWidgets::GetWalletsList(
    int32_t gameMode) const {
    std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> wallets;
    const SubControllerUi* ui = Ui(_controller);
    for (const std::shared_ptr<PostcardEvent>& event : _controller.LiveEvents()) {
        const events::CommonEventGradualLaunch* gradual = event->GradualLaunch();
        const PostcardGeneralState state = event->GeneralState();
        // Stricter than the card list: a launch that may not show its banner is skipped whatever
        // the flags say, and only events that run through progress have a wallet.
        if (event->IsTerminated() || !event->IsCanShowFullUi() || (gradual && !gradual->IsBannerCanShow()) ||
            (!IsActive(state) && !IsFinished(state)) || !event->IsThroughProgress()) {
            continue;
        }
        // With gradual conditions the wallet waits until the unlock animation has been shown, not
        // merely until the conditions are passed, so it does not appear beside a card that still
        // looks locked.
        if (HasGradualConditions(*event) && !HasFlag(*event, PostcardEventFlags::GradualAnimationShown)) continue;
        // A finished event keeps its wallet only if its progress is complete.
        if (IsFinished(state) && !event->Progress().IsComplete()) continue;
        if (_setups.empty()) continue;
        PostcardEventProgressCurrencyController& currency = event->Progress().Currency();
        // Currency ever spent or a fresh income counts as progress, so the wallet can appear on
        // the very first income, before anything was spent.
        const bool hasProgress =
            event->Progress().ProgressData().currencySpentTotal != 0 || currency.LastAnyLevelIncome() != 0;
        if (widgets::WidgetSelectionHelper::GetWidgetType(&_setups.front(), gameMode, hasProgress, false) ==
            Kind::None) {
            continue;
        }
        // Without the icon the event is skipped before the reset below, so its income stays and
        // can still be shown by a later list.
        SpritePtr icon = ui ? ui->GetWinScreenWalletWidgetData(*event) : nullptr;
        if (!icon) continue;
        wallets.push_back(_widgetsProvider->GetWalletWidgetDataPair(*event, _setups.front(), std::move(icon)));
        // Shown once for each income: the next list has none until another level pays.
        currency.ResetLastAnyLevelIncome();
    }
    return wallets;
}

}  // namespace veltrix::postcard
