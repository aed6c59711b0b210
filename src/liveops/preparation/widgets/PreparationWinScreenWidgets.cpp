/*
 * Chooses and builds what the win screen shows for each live event: a progress, promo or locked
 * widget, and a wallet for an event that pays currency. The list methods at the end filter the
 * events, let the widget kit's selection helper pick a kind and ask the data provider for the
 * matching pair of template and data. The callbacks in that data hold the event's id and look the
 * event up again when they run, so they do nothing once it is gone. What the locked look has shown
 * is saved in the event's record and decides whether it appears again.
 */
#include "liveops/preparation/widgets/PreparationWinScreenWidgets.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/DateTimeExt.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "liveops/preparation/widgets/EventPreparationWidgets.h"
#include "liveops/preparation/widgets/PreparationWidgetAnalytics.h"
#include "localization/Localize.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;
using WidgetType = widgets::WidgetSelectionHelper::WidgetType;

// The end time is stored as a Unix timestamp, and the event's own clock tells the kit whether to
// count it down against UTC or not.
std::shared_ptr<widgets::QuilWidgetTimerData> Timer(PreparationEvent& event) {
    return std::make_shared<widgets::QuilWidgetTimerData>(
        widgets::QuilWidgetTimerData{.endDate = core::FromUnixTimestamp(event.EventData().Fields().finishTime),
                                     .endIsUtc = event.DatesClock().IsUtc()});
}

widgets::QuilWidgetAdditionalData Additional(PreparationEvent& event, WidgetType type) {
    return {.startDataUnix = event.EventData().Fields().startTime, .duration = event.Duration(), .widgetType = type};
}

/// The event's own text, unshaped: the widget kit shapes what it shows. Empty when missing.
std::string Translate(std::string_view key, uint32_t eventId) {
    return PreparationEventText(key, eventId, false);
}

/// The promo card as the package draws it: icon, backdrop and text colours. Null without an icon.
std::shared_ptr<widgets::QuilPromoWidgetContentData> PromoLook(EventPreparationController& controller,
                                                               PreparationEvent& event) {
    // Each step can fail by itself: no look, no resources bundle or no icon all end in null, and
    // callers then drop the widget instead of showing a bare card.
    const auto look = controller.Screens().GetPromoWidgetScriptable(event);
    const BundlePtr bundle = look ? PreparationPopups::OpenResources(event) : nullptr;
    if (!bundle) return nullptr;
    auto promo = PreparationEventFeatureWidgetsDataProvider::PromoCard(
        *bundle, *look, EventPreparationWidgetContentData::ToWidgetId(event.WidgetId()));
    bundle->Unload();
    return promo;
}

}  // namespace

// The data provider.

std::shared_ptr<widgets::QuilPromoWidgetContentData> PreparationEventFeatureWidgetsDataProvider::PromoCard(
    const Bundle& bundle, const EventPreparationPromoWidgetScriptable& look, widgets::QuilWidgetId id) {
    // Takes the height of the progress widget's content, so both kinds of card stand equally tall.
    auto promo =
        std::make_shared<widgets::QuilPromoWidgetContentData>(id, EventPreparationWidgetContent::kHeight, true);
    promo->sprite = bundle.LoadSprite(look.Sprite);
    promo->background = look.Background.empty() ? nullptr : bundle.LoadSprite(look.Background);
    // Only the icon is required. A backdrop that is unnamed or not found just leaves the
    // background null.
    if (!promo->sprite) return nullptr;
    promo->titleColor = look.TitleColor;
    promo->textColor = look.TextColor;
    // Runs after the icon is set, since it is the icon that has to be fitted.
    promo->FitSpriteBesideTexts();
    return promo;
}

// Both callbacks capture the id and not the event: the button can outlive the event, and OnClick
// looks it up again.
std::shared_ptr<widgets::QuilWidgetButtonData> PreparationEventFeatureWidgetsDataProvider::Button(
    PreparationEvent& event) {
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    const uint32_t eventId = event.EventId();
    button->getText = {this, [eventId] { return Translate("um_holiday_widget_button_text", eventId); }};
    button->click = {this,
                     [this, eventId](widgets::QuilAbstractWidgetControllerData& data) { OnClick(eventId, data); }};
    return button;
}

namespace {

// Without analytics data the position is reported as 0.
int32_t PositionOf(const widgets::QuilAbstractWidgetControllerData& data) {
    return data.analyticsData ? data.analyticsData->widgetPosition : 0;
}

// A pending launch wins over the widget's own kind: a progress widget that wears the locked look
// is reported as locked, not as progress.
PreparationWidgetType TypeOf(const widgets::QuilAbstractWidgetControllerData& data, PreparationEvent& event) {
    if (event.HasGradualConditionsPending() || data.additionalData.widgetType == WidgetType::Locked)
        return PreparationWidgetType::locked;
    return data.additionalData.widgetType == WidgetType::Promo ? PreparationWidgetType::promo
                                                               : PreparationWidgetType::progress;
}

/// Progress means nothing until the event's levels mode is fixed: such a widget neither reports nor opens.
bool IsProgressWithoutMode(const widgets::QuilAbstractWidgetControllerData& data, PreparationEvent& event) {
    // Only the progress kind is held back by this. A promo widget of the same event still reports
    // and opens.
    return data.additionalData.widgetType == WidgetType::Progress && !event.EventData().IsLevelsModeSet();
}

/// "lo_widget" as the win screen shows the widget.
std::shared_ptr<widgets::QuilWidgetAnalyticsData> ShowAnalytics(EventPreparationController& controller,
                                                                PreparationEvent& event, int32_t gameMode) {
    const uint32_t eventId = event.EventId();
    auto analytics =
        std::make_shared<widgets::QuilWidgetAnalyticsData>(widgets::QuilWidgetAnalyticsData{.gameMode = gameMode});
    analytics->widgetShow = {&controller, [&controller, eventId](widgets::QuilAbstractWidgetControllerData& data) {
                                 // Looked up when the widget is shown, not when it is built, so an
                                 // event removed in between reports nothing.
                                 PreparationEvent* live = controller.GetEvent(eventId);
                                 if (live && !IsProgressWithoutMode(data, *live)) {
                                     // The -1 keeps "value" out of the report, as these widgets
                                     // have no amount to tell.
                                     PreparationWidgetAnalytics::WidgetShow(*live, TypeOf(data, *live),
                                                                            PositionOf(data), -1, false);
                                 }
                             }};
    return analytics;
}

}  // namespace

void PreparationEventFeatureWidgetsDataProvider::OnClick(uint32_t eventId,
                                                         const widgets::QuilAbstractWidgetControllerData& data) {
    PreparationEvent* event = _controller.GetEvent(eventId);
    // An event that its launch still holds back has no screen to open yet.
    if (!event || event->HasGradualConditionsPending() || IsProgressWithoutMode(data, *event)) return;
    _controller.Sounds().PlayClickSound(eventId);
    // Sent before the screen is opened, so a click counts even when opening fails and the start
    // screen comes up instead.
    PreparationWidgetAnalytics::WidgetAction(*event, TypeOf(data, *event), PreparationWidgetActionType::open,
                                             PositionOf(data), -1, false);
    event->Onboarding().WidgetClick();
    // Back from the event's screen returns to the win screen.
    if (!_controller.Ui().OpenEventScreen(eventId, "widget", true)) {
        events_ui::SubControllerUi::Instance().OpenStartScreen();
    }
}

std::optional<widgets::QuilWidgetDataPair> PreparationEventFeatureWidgetsDataProvider::GetProgress(
    PreparationEvent& event, int32_t gameMode) {
    // A package without either template is reported and fetched again.
    const auto [base, content] = _controller.Screens().GetWidgetTemplates(event);
    // Checked before anything is built: the content and its base come as a pair, and one without
    // the other is of no use.
    if (!base || !content) return std::nullopt;
    // Comes before the templates are wrapped below, as they are built through these builders.
    RegisterPreparationWidgetTemplates();

    // The content gets the event through a wrapper that answers with defaults once the event is
    // gone, so an open widget can still ask for its progress or state.
    auto contentData = std::make_shared<EventPreparationWidgetContentData>(
        EventPreparationWidgetContentData::ToWidgetId(event.WidgetId()),
        std::make_shared<PreparationWidgetEvent>(event));
    // Held back, or with its unlock still to play, the widget wears the locked look over its progress.
    if (event.HasGradualConditionsPending() || event.GradualFlags().IsUnlocking()) {
        contentData->PromoData = LockedPromo(event);
        // The content needs this card for its locked view. Without it the whole widget is dropped,
        // not shown as if it were unlocked.
        if (!contentData->PromoData) return std::nullopt;
    }
    auto widgetData = std::make_shared<widgets::QuilBaseWidgetData>(
        contentData->id,
        widgets::QuilWidgetContentDataPair{ui::UiTemplate::FromBundle<EventPreparationWidgetContent>(content),
                                           contentData},
        Timer(event), Button(event), ShowAnalytics(_controller, event, gameMode));
    // The kind set here is what TypeOf and IsProgressWithoutMode read later; without it, reports
    // and clicks would not know this as a progress widget.
    widgetData->additionalData = Additional(event, WidgetType::Progress);
    return widgets::QuilWidgetDataPair{ui::UiTemplate::FromBundle<EventPreparationBaseWidgetController>(base),
                                       widgetData};
}

std::optional<widgets::QuilWidgetDataPair> PreparationEventFeatureWidgetsDataProvider::GetPromo(PreparationEvent& event,
                                                                                                int32_t gameMode) {
    const std::shared_ptr<widgets::QuilPromoWidgetContentData> promo = PromoLook(_controller, event);
    if (!promo) return std::nullopt;
    // The selection can ask for a promo while the event is still held back, namely when IsLocked
    // finds no new count to show. The card then still takes the locked look from here. Pending is
    // tested first, so the unlock animation is chosen only when nothing is pending.
    if (event.HasGradualConditionsPending()) {
        promo->type = widgets::QuilPromoWidgetType::Locked;
    } else if (event.GradualFlags().IsUnlocking()) {
        promo->type = widgets::QuilPromoWidgetType::UnlockAnimation;
    }
    // Follows the choice of type, because SetLockedState reads the type to know whether the unlock
    // is about to play. A default promo has no slider to fill.
    if (promo->type != widgets::QuilPromoWidgetType::DefaultPromo) SetLockedState(*promo, event);
    const widgets::QuilWidgetId id = promo->id;
    const uint32_t eventId = event.EventId();
    // The texts are fetched when the kit asks for them, by id alone, so the callback needs neither
    // the event nor the controller.
    promo->getContentTexts = {this, [eventId] {
                                  return widgets::QuilPromoWidgetContentData::Texts{
                                      Translate("um_holiday_title", eventId),
                                      Translate("um_holiday_promo_widget_description_2", eventId)};
                              }};
    auto widgetData = std::make_shared<widgets::QuilBaseWidgetData>(
        id, widgets::QuilWidgetContentDataPair{SubControllerUi::GetPromoWidgetContentTemplate(), promo}, Timer(event),
        Button(event), ShowAnalytics(_controller, event, gameMode));
    widgetData->additionalData = Additional(event, WidgetType::Promo);
    return widgets::QuilWidgetDataPair{SubControllerUi::GetBaseWidgetTemplate(), widgetData};
}

std::optional<widgets::QuilWidgetDataPair> PreparationEventFeatureWidgetsDataProvider::GetLocked(
    PreparationEvent& event, int32_t gameMode) {
    // LockedPromo has already set the type and the slider, so this card can also be one that plays
    // its unlock.
    const std::shared_ptr<widgets::QuilPromoWidgetContentData> promo = LockedPromo(event);
    if (!promo) return std::nullopt;
    // The locked card has nothing to open: no button until the launch lets the event through.
    auto widgetData = std::make_shared<widgets::QuilBaseWidgetData>(
        promo->id, widgets::QuilWidgetContentDataPair{SubControllerUi::GetLockedWidgetContentTemplate(), promo},
        Timer(event), nullptr, ShowAnalytics(_controller, event, gameMode));
    // Marks the card as locked for TypeOf, which then reports it so even when the conditions have
    // passed and only the animation is left.
    widgetData->additionalData = Additional(event, WidgetType::Locked);
    return widgets::QuilWidgetDataPair{SubControllerUi::GetBaseWidgetTemplate(), widgetData};
}

std::shared_ptr<widgets::QuilWalletDataPair> PreparationEventFeatureWidgetsDataProvider::GetWallet(
    PreparationEvent& event, const widgets::QuilWidgetSetup& setup, int32_t gameMode) {
    // Checked first because the package's data also decides below whether the rewarded offer may
    // appear.
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    if (!data) return nullptr;
    // The event's widget icon, as its other widgets show the currency.
    SpritePtr icon = _controller.Screens().GetWidgetIcon(event);
    // A wallet without its currency's picture is not offered, and the caller keeps the income for
    // a later request.
    if (!icon) return nullptr;

    // Both are copied now: GetWalletsList clears the last income as soon as the wallet is built,
    // so nothing below may read it later.
    const uint32_t income = event.Currency().LastAnyLevelIncome();
    const uint32_t balance = event.Currency().CurrentBalance();
    const uint32_t eventId = event.EventId();
    auto wallets = std::make_shared<widgets::QuilWalletData>();
    wallets->id = EventPreparationWidgetContentData::ToWidgetId(event.WidgetId());
    wallets->icon = std::move(icon);
    // The balance already holds the income, so the count starts below it: balance 150 with income
    // 30 starts at 120 and adds 30. Both are cast before the subtraction, so a balance smaller
    // than the income gives a negative start and does not wrap around.
    wallets->startAmount = static_cast<int>(balance) - static_cast<int>(income);
    wallets->amount = static_cast<int>(income);
    // An income that modifiers raised shows what the level paid and each modifier's share on top of it.
    if (const auto& modified = event.Currency().LastModifierApplyResult(); modified && income != 0) {
        // Replaces the full income, or the modifiers would count twice. An income of 30 made of 20
        // from the level and 10 from a modifier is shown as 20 plus 10, still from a start of 120.
        wallets->amount = static_cast<int>(modified->startAmount);
        wallets->modifiersData = modified->modifierDataList;
    }
    // Both the win screen's setup and the event's package must allow the offer; either one can
    // switch it off.
    wallets->rewardedEnable = setup.enableRewardedForWalletWidget && data->EnableRewardedForWalletWidget;
    // A boost adds what the multiplier makes of the reward on top of it.
    wallets->walletCollectReward = {this, [this, eventId, gameMode](widgets::QuilWalletData& collected) {
                                        PreparationEvent* live = _controller.GetEvent(eventId);
                                        if (!live) return;
                                        // Starts from the amount on the wallet and adds the
                                        // modifiers back, so the boost applies to the whole income
                                        // and not only to the level's part.
                                        int total = collected.amount;
                                        for (const auto& modifier : collected.modifiersData) total += modifier.amount;
                                        // Only the part above the income is added, since the
                                        // income itself is in the balance already. It rounds up: a
                                        // total of 25 at a multiplier of 1.5 gives 12.5, so 13 are
                                        // added; at 2 it gives 25.
                                        const auto extra = static_cast<uint32_t>(
                                            std::ceil((collected.rewardedMultiplier - 1) * static_cast<float>(total)));
                                        // A multiplier of 1 leaves nothing to add, and the balance
                                        // stays untouched.
                                        if (extra > 0)
                                            live->Currency().AddCurrency(extra, std::to_string(gameMode), true);
                                    }};
    // Reads the balance afresh, so it includes what walletCollectReward added. A removed event
    // answers -1, which no real balance read here stands for.
    wallets->updateAmountRequest = {this, [this, eventId](widgets::QuilWalletData&) {
                                        PreparationEvent* live = _controller.GetEvent(eventId);
                                        return live ? static_cast<int>(live->Currency().CurrentBalance()) : -1;
                                    }};
    // The amount that both reports below send: the wallet's own plus its modifiers, without the
    // boost. It holds no captures and is copied into each callback.
    const auto value = [](const widgets::QuilWalletData& wallet) {
        int total = wallet.amount;
        for (const auto& modifier : wallet.modifiersData) total += static_cast<int>(modifier.amount);
        return total;
    };
    wallets->analyticsData = widgets::QuilWalletAnalyticsData{
        .showCollectWindow = {this,
                              [this, eventId, value](widgets::QuilWalletData& wallet) {
                                  const auto& analytics = *wallet.analyticsData;
                                  if (PreparationEvent* live = _controller.GetEvent(eventId)) {
                                      // Marked as rewarded only if the offer is both allowed for
                                      // this wallet and enabled from the widget at that moment.
                                      PreparationWidgetAnalytics::WidgetShow(
                                          *live, PreparationWidgetType::currency, analytics.walletScreenPosition,
                                          value(wallet), wallet.rewardedEnable && analytics.isRewardedEnableFromWidget);
                                  }
                              }},
        .clickOnReward = {this, [this, eventId, value](widgets::QuilWalletData& wallet) {
                              if (PreparationEvent* live = _controller.GetEvent(eventId)) {
                                  // Sends the same sum as the showing, so the two reports of one
                                  // wallet can be matched by value.
                                  PreparationWidgetAnalytics::WidgetAction(*live, PreparationWidgetType::currency,
                                                                           PreparationWidgetActionType::double_currency,
                                                                           wallet.analyticsData->walletScreenPosition,
                                                                           value(wallet), true);
                              }
                          }}};
    return widgets::QuilWalletDataPair::Standard(std::move(wallets));
}

std::shared_ptr<widgets::QuilPromoWidgetContentData> PreparationEventFeatureWidgetsDataProvider::LockedPromo(
    PreparationEvent& event) {
    const std::shared_ptr<widgets::QuilPromoWidgetContentData> promo = PromoLook(_controller, event);
    if (!promo) return nullptr;
    // GetLocked and GetProgress both come through here, and neither sets the type itself. Once the
    // conditions have passed, what remains to be shown is the unlock.
    const bool unlocking = event.GradualFlags().IsPassed();
    promo->type = unlocking ? widgets::QuilPromoWidgetType::UnlockAnimation : widgets::QuilPromoWidgetType::Locked;
    // Held back too, not only when unlocking: a locked card without its slider would show neither the condition nor
    // how far the player is, and would never store the count it showed, so the locked look would keep coming back.
    SetLockedState(*promo, event);
    return promo;
}

// Expects the type to be set already: it decides whether playing the slider also marks the unlock
// as shown. Fills the title, the slider's two ends, the colours and the callback that records what
// was seen.
void PreparationEventFeatureWidgetsDataProvider::SetLockedState(widgets::QuilPromoWidgetContentData& promo,
                                                                PreparationEvent& event) {
    events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    // Only the condition at index 0 is shown. An event without a gradual launch gets zeros, which
    // the divisions below allow for.
    const auto [condition, target, count] =
        gradual ? gradual->GetConditionCount(0) : std::tuple<uint32_t, uint32_t, uint32_t>{};
    const auto& shown = event.EventData().Fields().gradualLaunchShownValues;
    // The shown counts are kept by condition, so a condition that has never been shown starts its
    // slider from 0.
    const uint32_t last = shown && shown->contains(condition) ? shown->at(condition) : 0;
    const bool unlocking = promo.type == widgets::QuilPromoWidgetType::UnlockAnimation;
    const uint32_t eventId = event.EventId();
    widgets::QuilPromoWidgetLockedStateContentData& locked = promo.lockedStateData;
    locked.lockedTitle = Translate(fmt::format("um_holiday_gradual_{}_widget_text", condition), eventId);
    // Keeps the target as a number of its own, so the text can follow the slider without asking
    // the event.
    locked.getLockedText = {
        this, [eventId, target](float value) { return LockedText(eventId, static_cast<int32_t>(target), value); }};
    // The slider runs in shares of the target: with a target of 10, a last shown count of 3 and a
    // count of 5 now, it moves from 0.3 to 0.5. A target of 0 leaves both ends at 0 and avoids the
    // division.
    locked.startSliderValue = target ? static_cast<float>(last) / static_cast<float>(target) : 0;
    locked.finalSliderValue = target ? static_cast<float>(count) / static_cast<float>(target) : 0;
    locked.animateToPromoState = false;
    // The event's own colours, once its themes are in.
    PreparationPopups::TryAddThemesAndLocalization(event);
    // Must follow the call above, or the event's themes may not be there to give their colours.
    ApplyLockedColors(locked,
                      [this, eventId](const std::string& key) { return _controller.Themes().GetColor(eventId, key); });
    // What the slider reached is where it starts next time; the unlock plays once.
    locked.onAnimate = {this, [this, eventId, condition, count, unlocking] {
                            // Nothing is recorded until the animation runs, so a card that was
                            // built but not shown leaves the record as it was and comes again.
                            PreparationEvent* live = _controller.GetEvent(eventId);
                            if (!live) return;
                            auto& values = live->EventData().Fields().gradualLaunchShownValues;
                            // The map is optional in the record and is created with the first
                            // count that is shown.
                            if (!values) values.emplace();
                            (*values)[condition] = count;
                            // The flag is set only by an unlock. GetWalletsList waits for it
                            // before it offers a wallet for an event with launch conditions.
                            if (unlocking) live->EventData().SetFlag(EventFlags::GradualAnimationShown);
                            // Saved once, after both the count and the flag are in, so the two
                            // reach the record together.
                            live->EventData().Save();
                        }};
}

void PreparationEventFeatureWidgetsDataProvider::ApplyLockedColors(
    widgets::QuilPromoWidgetLockedStateContentData& locked,
    const std::function<std::optional<Color>(const std::string&)>& color) {
    // A colour that the theme lacks leaves the kit's value in place, so a theme may name just some
    // of the four.
    const auto take = [&color](const std::string_view key, Color& value) {
        if (const std::optional<Color> found = color(std::string(key))) value = *found;
    };
    using Themes = Constants::Themes::GradualLaunch;
    take(Themes::LockedWidgetSliderBack, locked.sliderBgColor);
    take(Themes::LockedWidgetSliderFill, locked.sliderFillColor);
    take(Themes::LockedWidgetLockerIcon, locked.lockerIconColor);
    take(Themes::LockedWidgetLockerBg, locked.lockerBgColor);
}

std::string PreparationEventFeatureWidgetsDataProvider::LockedText(uint32_t eventId, int32_t target, float value) {
    // Halves round to even, as the slider's count always has.
    const auto done = static_cast<int32_t>(std::nearbyint(static_cast<float>(target) * value));
    const std::string format = Translate("um_holiday_widget_description", eventId);
    // Translate does not fall back to the game's text, so a missing key arrives here as an empty
    // string, and the label stays empty too.
    if (format.empty()) return {};
    return Format(format, done, target);
}

// The feature.

std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> PreparationEventFeatureWinScreenWidgets::GetWalletsList(
    int32_t gameMode) const {
    std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> wallets;
    const widgets::QuilWidgetSetup* setup = SetupFor(LevelsMode::Currency);
    // Wallets depend on the setup for the currency mode alone; without one, no event is looked at.
    if (!setup) return wallets;
    for (PreparationEvent* event : _controller.LiveEvents()) {
        // A won event is left out even if its last level paid something.
        if (!event || !event->CanShowWidget() || !event->IsCurrencyMode() || event->EventData().IsWin()) continue;
        // An event with launch conditions gets no wallet until its unlock has been played, even if
        // the conditions have passed. An event without conditions goes straight on.
        events::CommonEventGradualLaunch* gradual = event->GradualLaunch();
        if (gradual && gradual->IsConditionsExist() && !event->EventData().HasFlag(EventFlags::GradualAnimationShown))
            continue;
        const uint32_t earned = std::get<1>(event->EventData().GetCurrencyData());
        // The last income counts by itself, so a first payment is enough even while the earned
        // total still reads 0.
        const bool hasProgress = earned != 0 || event->Currency().LastAnyLevelIncome() != 0;
        // The helper is asked only whether this setup shows anything for the game mode; which kind
        // it names makes no difference. The locked argument is false because events still waiting
        // for their unlock were skipped above.
        if (widgets::WidgetSelectionHelper::GetWidgetType(setup, gameMode, hasProgress, false) == WidgetType::None)
            continue;
        // The income is cleared only after a wallet was really built. If the data or the icon is
        // missing, it stays for the next request.
        if (auto wallet = _widgetsProvider.GetWallet(*event, *setup, gameMode)) {
            wallets.push_back(std::move(wallet));
            // Offered once for each income: the next request shows none until the next level pays.
            event->Currency().ResetLastAnyLevelIncome();
        }
    }
    return wallets;
}

// The pointer leads into the stored setups, so it holds only as long as that list is not changed.
// Null means that the mode has no setup and its events show no widget.
const widgets::QuilWidgetSetup* PreparationEventFeatureWinScreenWidgets::SetupFor(LevelsMode mode) const {
    const int wanted = static_cast<int>(ToEventLevelMode(mode));
    const widgets::QuilWidgetSetup* found = nullptr;
    for (const widgets::QuilWidgetSetup& setup : _setups) {
        // The loop does not stop at a match, so of several setups for one mode the last one
        // counts.
        if (setup.setupMode == wanted) found = &setup;
    }
    return found;
}

// True while the locked look has something new to show, which is not the same as the event being
// held back. An event still waiting, but with its count already shown, returns false and is then
// offered by its progress as another kind.
bool PreparationEventFeatureWinScreenWidgets::IsLocked(PreparationEvent& event) {
    const events::CommonEventGradualFlags& flags = event.GradualFlags();
    if (!flags.IsConditionsExist()) return false;
    // Passed, it stays locked until its unlock animation has played.
    if (flags.IsPassed()) return flags.IsUnlocking();
    events::CommonEventGradualLaunch* gradual = flags.Gate();
    EventDataController& record = event.EventData();
    const auto [condition, target, count] = gradual->GetConditionCount(0);
    (void)target;
    const auto& shown = record.Fields().gradualLaunchShownValues;
    const auto last = shown ? shown->find(condition) : decltype(shown->end()){};
    // A condition without a stored count is taken as shown at 0, so an untouched condition does
    // not call for the locked card.
    const uint32_t lastShown = shown && last != shown->end() ? last->second : 0;
    // With 3 shown and 4 reached the card appears; its animation stores 4, and the next win screen
    // is free of it until the count moves again.
    return count != lastShown;
}

std::vector<widgets::QuilWidgetDataPair> PreparationEventFeatureWinScreenWidgets::GetWidgetsList(
    int32_t gameMode) const {
    std::vector<widgets::QuilWidgetDataPair> pairs;
    for (PreparationEvent* event : _controller.LiveEvents()) {
        if (!event || !event->CanShowWidget()) continue;
        const widgets::QuilWidgetSetup* setup = SetupFor(event->EventData().GetLevelsMode());
        // The setup is checked first, so an event without one does not have its package opened.
        // The themes and texts must be in before a widget is built, as its labels and colours are
        // looked up by the event's id.
        if (!setup || !PreparationPopups::TryAddThemesAndLocalization(*event)) continue;
        // Progress above 0 and the locked state are all that the choice knows of the event; the
        // rest comes from the setup and the game mode.
        const WidgetType kind =
            widgets::WidgetSelectionHelper::GetWidgetType(setup, gameMode, event->Progress() > 0, IsLocked(*event));
        std::optional<widgets::QuilWidgetDataPair> pair;
        // At most one of the three lines applies, and for a kind of None none does, so an event
        // adds one widget at the most.
        if (kind == WidgetType::Progress) pair = _widgetsProvider.GetProgress(*event, gameMode);
        if (kind == WidgetType::Promo) pair = _widgetsProvider.GetPromo(*event, gameMode);
        if (kind == WidgetType::Locked) pair = _widgetsProvider.GetLocked(*event, gameMode);
        // A builder that lacks its template, icon or bundle returns nothing, and the other events
        // still get their widgets.
        if (pair) pairs.push_back(std::move(*pair));
    }
    return pairs;
}

}  // namespace veltrix::preparation
