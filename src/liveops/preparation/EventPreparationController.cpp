/*
 * Connects the holiday preparation events with the game: levels, popups, banners, deep links,
 * widgets and reminders. The constructor builds the sub-controllers, and OnInitialize() then
 * registers the features and starts the UI and the processor. The processor owns the events; the
 * other classes here look one up by id or walk them all, and hand levels and points on to the
 * event's progress strategy. Ids that match no event are tolerated: such calls do nothing or
 * return an empty result. Several walks depend on the order in which the processor keeps its
 * events.
 */
#include "liveops/preparation/EventPreparationController.h"

#include <algorithm>

#include "core/app/ApplicationUtils.h"
#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/scene/Engine.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/types/EventNotificationPlanner.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/SubControllerProcessor.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "liveops/preparation/widgets/PreparationWinScreenWidgets.h"
#include "localization/Localize.h"
#include "platform/config/IConfigController.h"

namespace veltrix::preparation {

using events::EventNotificationData;
using State = PreparationEventState;

namespace {

// Holds a pointer to the current controller without owning it: the constructor sets it and the
// destructor clears it.
struct Statics {
    EventPreparationController* instance = nullptr;
};

Statics& State_() {
    return Engine::State<Statics>();
}

}  // namespace

// Controller.

EventPreparationController::EventPreparationController(
    platform::IQuilAppController& appController, platform::IConfigController& configController,
    storage::LocalStorage& localStorage, EventPreparationSettings settings, std::vector<int32_t> gameModesAnyLevels,
    std::vector<int32_t> gameModesScorePoints, bool isEnabledDefaultValue,
    EventPreparationPromoPopupShowMode promoPopupShowMode)
    : _appController(appController),
      _configController(configController),
      _settings(std::move(settings)),
      _gameModesAnyLevels(std::move(gameModesAnyLevels)),
      _gameModesScorePoints(std::move(gameModesScorePoints)),
      _isEnabledDefaultValue(isEnabledDefaultValue),
      _promoPopupShowMode(promoPopupShowMode) {
    // From here on Instance() returns this controller, replacing an earlier one, although the
    // sub-controllers are still null until the lines below have run. Code that runs during
    // construction must not reach them through Instance().
    State_().instance = this;
    SettingsTypes::Register<EventPreparationData>();
    SettingsTypes::Register<EventPreparationBannerData>();
    _storage = std::make_unique<PreparationStorage>(localStorage, core::ApplicationUtils::OpsSaveDirectory());
    _banner = std::make_unique<SubControllerBanner>(*this);
    _ui = std::make_unique<SubControllerUi>(*this);
    _levels = std::make_unique<SubControllerLevels>(*this);
    _processor = std::make_unique<SubControllerProcessor>(*this);
    _themes = std::make_unique<events_ui::CommonEventThemesController>(kEventTypeId);
    // The UI sub-controller is created earlier and gets the screens only as a raw pointer
    // afterwards, because the screens are built last. OpenEventScreen() checks that pointer before
    // it uses it.
    _screens = std::make_unique<PreparationScreens>(*this);
    _ui->SetScreens(_screens.get());
}

EventPreparationController::~EventPreparationController() {
    // Cleared only while it still points here. If a second controller was created before this one
    // is destroyed, the pointer already belongs to the newer one and has to stay.
    if (State_().instance == this) State_().instance = nullptr;
}

EventPreparationController* EventPreparationController::Instance() {
    return State_().instance;
}

events::IEventTypeProviderEventsStates* EventPreparationController::ProviderEventsStates() {
    return _processor.get();
}

bool EventPreparationController::CheckIsEnabled() const {
    return IsSwitchedOn(_configController, kEnabledKey, _isEnabledDefaultValue);
}

bool EventPreparationController::OnInitialize() {
    AddFeature<events::IEventTypeFeatureNotifications>(std::make_shared<PreparationEventFeatureNotifications>(*this));
    AddFeature<events::IEventTypeFeatureDeeplink>(std::make_shared<SubControllerDeepLink>(*this));
    AddFeature<events::IEventTypeFeatureAnyLevels>(
        std::make_shared<PreparationEventFeatureAnyLevels>(*this, _gameModesAnyLevels));
    // Kept in a member as well as registered, so the controller can reach the score points feature
    // by its own type; the two share ownership.
    _featureScorePoints = std::make_shared<PreparationEventFeatureScorePoints>(*this, _gameModesScorePoints);
    AddFeature<events::IEventTypeFeatureScorePoints>(_featureScorePoints);
    AddFeature<events::IEventTypeFeatureWinScreenWidgets>(
        std::make_shared<PreparationEventFeatureWinScreenWidgets>(*this));
    _ui->Initialize(events_ui::SubControllerUi::Instance());
    _processor->Initialize();
    // Client() is null without the core's initialization data, and then the module starts without
    // following variant changes. The handler is bound to the processor object itself, so putting a
    // new processor into _processor later would leave the subscription on the old one.
    if (events::SubControllerClient* client = Client()) {
        client->ActiveVariantChanged.Subscribe({_processor.get(), &SubControllerProcessor::OnActiveVariantChanged});
    }
    _sounds.SetSettings(_settings);
    _themes->Initialize(events_ui::SubControllerUi::Instance().Themes());
    return _processor->NeedClearResources();
}

// A disabled module ignores the new list and leaves the processor's events as they were. The
// pointer is passed on unchecked, null included.
void EventPreparationController::SetEvents(const std::vector<events::MasterConfigEvent>* events) {
    if (!IsEnabled()) return;
    _processor->SetEvents(events);
}

std::vector<uint32_t> EventPreparationController::GetCachedEvents() const {
    return _processor->GetCachedEventsIds(State::Active);
}

void EventPreparationController::OnSessionStateChanged(platform::QuilSessionState state) {
    // Saving comes before the enabled check on purpose of order: records are written on a stop
    // even if the module has been switched off meanwhile. The processor is not told of these two
    // states.
    if (state == platform::QuilSessionState::may_stop || state == platform::QuilSessionState::stopped) {
        // On the main thread, so the records cannot change while they are written.
        _storage->SaveAll();
        return;
    }
    if (!IsEnabled()) return;
    // A banner in focus reports its show of the new session at once, any other at its next focus.
    if (state == platform::QuilSessionState::started) {
        // The flags are reset before the processor hears of the new session, so whatever it does
        // with the banners in response already counts as part of that session.
        for (PreparationEvent* event : LiveEvents()) event->BannerAnalytics().ResetSessionFlag();
    }
    _processor->OnSessionStateChanged(state);
}

// This and the similar accessors below return null until the core's initialization data exists, so
// a caller has to check the result, as OnInitialize() does with Client(). The objects belong to
// the core, not to this controller.
events::SubControllerPackages* EventPreparationController::Packages() const {
    return CoreInitializationData() ? CoreInitializationData()->packages : nullptr;
}

events::SubControllerClient* EventPreparationController::Client() const {
    return CoreInitializationData() ? CoreInitializationData()->client : nullptr;
}

events::SubControllerStartConditions* EventPreparationController::StartConditions() const {
    return CoreInitializationData() ? CoreInitializationData()->startConditions : nullptr;
}

events::SubControllerLocalization* EventPreparationController::Localization() const {
    return CoreInitializationData() ? CoreInitializationData()->localization : nullptr;
}

events::SubControllerAwards* EventPreparationController::Awards() const {
    return CoreInitializationData() ? CoreInitializationData()->awards : nullptr;
}

events::IGradualController* EventPreparationController::GradualController() const {
    return CoreInitializationData() ? CoreInitializationData()->gradualController : nullptr;
}

events::IModifierController* EventPreparationController::ModifierController() const {
    return CoreInitializationData() ? CoreInitializationData()->modifierController : nullptr;
}

PreparationEvent* EventPreparationController::GetEvent(uint32_t eventId) const {
    return _processor->GetEvent(eventId);
}

const std::vector<std::unique_ptr<PreparationEvent>>& EventPreparationController::Events() const {
    return _processor->Events();
}

// Despite the name there is no filter by state: every event of the processor is included. The
// result is a separate list of raw pointers, so a loop over it stays valid if the processor's list
// changes, but each pointer is good only while the processor keeps that event.
std::vector<PreparationEvent*> EventPreparationController::LiveEvents() const {
    std::vector<PreparationEvent*> live;
    for (const auto& event : _processor->Events()) live.push_back(event.get());
    return live;
}

// Screens.

uint32_t SubControllerUi::GetSystemId() const {
    // Zero stands for a missing events controller.
    const events::EventsController* events = events::EventsController::Instance();
    return events ? events->BannerSystemId() : 0;
}

// Null while no framework is set. TryShowPopup() then skips its check of the top window instead of
// refusing.
ui::IWindowsManager* SubControllerUi::GetWindowManager() const {
    return _framework ? _framework->GetWindowsManager() : nullptr;
}

void SubControllerUi::RequestShowPopup() {
    if (events::EventsController* events = events::EventsController::Instance()) {
        events->PublicApi().Ui().RequestShowPopup();
    }
}

void SubControllerUi::RequestShowPopup(PreparationEvent& event) {
    // A request made while packages are still loading is dropped, not queued, so it has to be made
    // again once they are there.
    if (event.Packages().IsAllPackagesLoaded()) RequestShowPopup();
}

// An unknown event gives an empty title, a missing events controller gives the game's own text,
// and otherwise the event's translation is used, or an empty string if there is none.
std::string SubControllerUi::GetEventTitle(uint32_t eventId) const {
    PreparationEvent* event = _controller.GetEvent(eventId);
    if (!event) return {};
    const std::string key(Constants::Localization::UmHolidayTitle);
    // The scene's own title from its Resources texts, the game's when they are missing. It comes unshaped: the label
    // that shows it joins the letters, and a second shaping would turn an Arabic title back to front.
    event->Packages().TryAddLocalizationSettings(events::EventPackageType::Resources);
    events::EventsController* events = events::EventsController::Instance();
    if (!events) return localization::Localize(key);
    // The last argument is true here and false for the reminders: the title may fall back to the
    // game's text, while a reminder must not.
    return events->Localization().GetTranslation(key, kEventTypeId, eventId, false, true).value_or(std::string());
}

// Offers the player at most one popup and returns true once one is shown; onClosed is handed to
// whichever offer is tried.
bool SubControllerUi::TryShowPopup(Action onClosed) {
    // Nothing over the event screen, a finish popup or a tutorial popup, and nothing is hidden behind them.
    if (ui::IWindowsManager* windows = GetWindowManager()) {
        ui::IWindowController* top = windows->GetTop();
        // With no window open, top is null and every cast gives null, so nothing blocks the popup.
        if (dynamic_cast<EventPreparationScreenController*>(top) ||
            dynamic_cast<events_ui::CommonFinishPopupVc*>(top) || dynamic_cast<events_ui::CommonTutorialPopupVc*>(top))
            return false;
    }
    // Only a started event is hidden here, as the event's state machine has it: one still New or Waiting has not
    // begun, so hiding it would end it, and report a finish, before the player ever saw it.
    for (PreparationEvent* event : _controller.LiveEvents()) {
        // Expired events are hidden before the offers below are made, so the offers already see
        // their new state.
        const State state = event->EventData().State();
        if (state != State::New && state != State::Wait && event->IsAutoFinishedByTime()) event->HideEvent(false);
    }
    // Every event's promo comes before any event's win, and every win before any lose.
    const std::function<bool(PreparationEvent&)> offers[] = {
        [&](PreparationEvent& event) { return event.TryShowPromoPopupFromStartScreen(onClosed); },
        [&](PreparationEvent& event) { return event.TryShowFinishWinPopup(onClosed); },
        [&](PreparationEvent& event) { return event.TryShowFinishLosePopup(onClosed); },
    };
    for (const auto& offer : offers) {
        // The kind of popup is the outer loop and the event the inner one. If event A has a win to
        // show and event B a promo, B's promo comes up first and A's win waits for a later call.
        // Swapping the loops would let A's win go first.
        for (PreparationEvent* event : _controller.LiveEvents()) {
            if (offer(*event)) return true;
        }
    }
    // False means that no popup was shown, not that nothing changed: expired events may have been
    // hidden above.
    return false;
}

bool SubControllerUi::OpenEventScreen(uint32_t eventId, const std::string& placement, bool isBackToWinScreen) {
    PreparationEvent* event = _controller.GetEvent(eventId);
    // These checks come before the currency is touched, so an unknown event, an unprepared balance
    // or missing screens cost the player nothing.
    if (!event || !event->IsBalancePrepared() || !_screens) return false;
    // A balance that does not fit the scene spends no currency; a screen that fails for any other reason does.
    if (!_screens->IsBalanceFitting(*event)) return false;
    // In the currency mode the whole current balance goes into progress at this point. It has to
    // happen before the screen opens, so that the screen is created over the new progress.
    if (event->IsCurrencyMode()) event->ProgressStrategy().AddProgress(event->Currency().CurrentBalance());
    return _screens->OpenEventScreen(*event, placement, isBackToWinScreen);
}

// An unknown event gives no data, the same answer that the screens may give for a known one; the
// action sheet below works alike.
std::optional<events::EventWinScreenData> SubControllerUi::GetWinScreenData(uint32_t eventId) const {
    PreparationEvent* event = _controller.GetEvent(eventId);
    return event ? _controller.Screens().GetWinScreenData(*event) : std::nullopt;
}

std::optional<events::EventActionSheetData> SubControllerUi::GetActionSheetData(uint32_t eventId) const {
    PreparationEvent* event = _controller.GetEvent(eventId);
    return event ? _controller.Screens().GetActionSheetData(*event) : std::nullopt;
}

// The events_ui qualifier is needed here and in the two methods below: both classes are called
// SubControllerUi, and without it each method would call itself without end.
ui::UiTemplate SubControllerUi::GetBaseWidgetTemplate() {
    return events_ui::SubControllerUi::GetBaseWidgetTemplate();
}

ui::UiTemplate SubControllerUi::GetPromoWidgetContentTemplate() {
    return events_ui::SubControllerUi::GetPromoWidgetContentTemplate();
}

ui::UiTemplate SubControllerUi::GetLockedWidgetContentTemplate() {
    return events_ui::SubControllerUi::GetLockedWidgetContentTemplate();
}

void SubControllerUi::OnTerminateWidgetRequest(const core::QuilId& widgetId) {
    TerminateWidgetRequest.Raise(widgetId);
}

// Levels.

PreparationEvent* SubControllerLevels::Find(uint32_t eventId) const {
    return _controller.GetEvent(eventId);
}

// Reads one file of the event's downloaded level pack, found by its hash. An unknown event, a
// missing packages controller or a pack that is not downloaded gives no value.
std::optional<Bytes> SubControllerLevels::GetBytesFromLevelPack(uint32_t eventId, uint32_t fileHash) const {
    PreparationEvent* event = Find(eventId);
    events::SubControllerPackages* packages = _controller.Packages();
    if (!event || !packages) return std::nullopt;
    const std::optional<events::MasterConfigEventPackage> levels =
        event->Packages().GetDownloadedPackage(events::EventPackageType::Levels);
    // A package id of 0 counts as no package, so it never reaches the resource lookup.
    if (!levels || levels->packageId == 0) return std::nullopt;
    return packages->GetKvrResourceBytes(events::EventPackageType::Levels, levels->packageId, fileHash);
}

void SubControllerLevels::EventLevelStarted(const events::EventPlayRequest& request) {
    if (PreparationEvent* event = Find(request.eventId)) event->ProgressStrategy().EventLevelStarted(request);
}

void SubControllerLevels::EventLevelCompleted(const events::EventPlayRequest& request, uint32_t seconds,
                                              const events::EventBoosters& boosters) {
    if (PreparationEvent* event = Find(request.eventId)) {
        event->ProgressStrategy().EventLevelCompleted(request, seconds, boosters);
    }
}

// Unlike a start or a completion, a loss does not go to the progress strategy here; it is only
// reported, with the event's current stage.
void SubControllerLevels::EventLevelLose(const events::EventPlayRequest& request, uint32_t seconds,
                                         const events::EventBoosters* boosters, const std::any&) {
    PreparationEvent* event = Find(request.eventId);
    if (!event) return;
    // Stands in for a null boosters pointer, so the report gets a valid object. It is declared
    // outside the call so that it lives until the report returns.
    const events::EventBoosters none;
    events::EventTypeAnalytics::Level("lo_level_lose", event->AnalyticsMeta(), request,
                                      event->EventData().Fields().contentSegment, event->Stage(),
                                      boosters ? boosters : &none, seconds, {});
}

// Only the new progress value is passed on; the request serves to find the event.
void SubControllerLevels::EventLevelProgressChanged(const events::EventPlayRequest& request, float progress) {
    if (PreparationEvent* event = Find(request.eventId)) event->ProgressStrategy().EventLevelProgressChanged(progress);
}

void SubControllerLevels::ClearEventsLevelsProgress(bool onlyLevelsInProgress) {
    // Every event is cleared whatever its state. The loop runs over the processor's own list, so
    // the strategy must not add or remove events during the call.
    for (const auto& event : _controller.Events())
        event->ProgressStrategy().ClearEventsLevelsProgress(onlyLevelsInProgress);
}

// Banners.

void SubControllerBanner::RequestShowBanner(PreparationEvent& event) {
    // Raises a request only for a banner that is not on screen yet. The id is recorded by
    // OnShowBanner(), not here, so repeated requests are raised again until the banner reports
    // itself shown.
    const uint32_t id = event.EventId();
    if (std::ranges::find(_shownBannersIds, id) != _shownBannersIds.end() || !event.CanShowBanner()) return;
    NewBannerRequestShow.Raise(id, event.EventData().Fields().isBannerShown);
}

void SubControllerBanner::OnShowBanner(const PreparationEvent& event) {
    // The id is stored once even if the banner reports itself twice, so a single OnHideBanner() is
    // enough to allow new requests.
    if (std::ranges::find(_shownBannersIds, event.EventId()) == _shownBannersIds.end()) {
        _shownBannersIds.push_back(event.EventId());
    }
}

void SubControllerBanner::OnHideBanner(const PreparationEvent& event) {
    std::erase(_shownBannersIds, event.EventId());
}

// Lists by CanShowBanner() alone, so banners already on screen are included, unlike in
// RequestShowBanner().
std::vector<uint32_t> SubControllerBanner::ShowableEvents() const {
    std::vector<uint32_t> ids;
    for (const auto& event : _controller.Events()) {
        if (event->CanShowBanner()) ids.push_back(event->EventId());
    }
    return ids;
}

// Deep links.

bool SubControllerDeepLink::TryOpen(PreparationEvent& event) {
    // The finish is exclusive: with a finish time of 1000 the link still opens at 999 and no
    // longer at 1000. Passing these checks is not yet success, as OpenEventScreen() can still
    // refuse.
    EventDataController& data = event.EventData();
    const uint32_t now = event.DatesClock().NowUnix();
    // Also held back before its start, which a clock set back can put ahead: its screen would count down longer than
    // the event lasts.
    if (!data.HasFlag(EventFlags::GradualConditionsPassed) || now >= data.Fields().finishTime ||
        event.IsBeforeStart()) {
        return false;
    }
    return _controller.Ui().OpenEventScreen(event.EventId(), "g_event_reminder", false);
}

// A link with an event id tries that event alone and does not fall back to another. Without an id
// the first event that opens wins. Links that are invalid or meant for another target return
// before anything is reported.
bool SubControllerDeepLink::TryOpenByDeeplink(const events::EventDeeplink& link) {
    if (!link.isValid || link.target != kTarget) return false;
    PreparationEvent* subject = nullptr;
    bool result = false;
    if (uint32_t id = 0; link.IsEventIdParameter(id)) {
        subject = _controller.GetEvent(id);
        result = subject && TryOpen(*subject);
    } else {
        for (PreparationEvent* event : _controller.LiveEvents()) {
            if (TryOpen(*event)) {
                subject = event;
                result = true;
                // Opening a screen can spend the event's currency, so the walk must end at the
                // first success.
                break;
            }
        }
    }
    // Failures are reported too. With an id the known event is named even if it did not open;
    // without one, a failed search has no subject, so the report carries no event metadata and no
    // additions.
    events::EventTypeAnalytics::Deeplink(subject ? &subject->AnalyticsMeta() : nullptr, kTypeName, kModuleVersion,
                                         link.originalDeeplink, result,
                                         subject ? subject->GetAdditions() : platform::AnalyticsParams());
    return result;
}

// Any levels and score points.

bool PreparationEventFeatureAnyLevels::IsSuitableGameMode(int32_t mode) const {
    // An empty list of modes suits no mode, which turns the feature off.
    return std::ranges::find(_gameModes, mode) != _gameModes.end();
}

// Runs the call on the events in the processor's order, and that order decides who gets the level.
// With events A, B and C where B is locked, A gets it, B ends the walk and C is not reached. If B
// is merely before its start, B is passed over and C gets the level.
template <class Call>
void PreparationEventFeatureAnyLevels::Visit(int32_t mode, Call call) {
    if (!IsSuitableGameMode(mode)) return;
    for (PreparationEvent* event : _controller.LiveEvents()) {
        // Events take any-level progress one after another: a locked event holds the rest back, and so does a won
        // one while it is live.
        if (event->HasGradualConditionsPending() || event->EventData().IsWin()) return;
        // A level won before the start, where a clock set back puts an event that had begun, counted for it though
        // nothing of the event could be opened yet; it counts nothing until the start, and holds back what it held.
        if (event->IsBeforeStart()) continue;
        // The win check above ran before this call, so the level that wins this event still goes
        // on to the events after it. The event holds them back from the next level on.
        call(event->ProgressStrategy());
    }
}

void PreparationEventFeatureAnyLevels::AnyLevelStarted(const std::string& id, int32_t mode, int32_t difficulty) {
    Visit(mode, [&](BaseProgressStrategy& strategy) { strategy.AnyLevelStarted(id, mode, difficulty); });
}

void PreparationEventFeatureAnyLevels::AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty,
                                                         const std::any& data) {
    Visit(mode, [&](BaseProgressStrategy& strategy) { strategy.AnyLevelCompleted(id, mode, difficulty, data); });
}

void PreparationEventFeatureAnyLevels::AnyLevelLose(const std::string& id, int32_t mode, int32_t difficulty,
                                                    const std::any& data) {
    Visit(mode, [&](BaseProgressStrategy& strategy) { strategy.AnyLevelLose(id, mode, difficulty, data); });
}

// Does not use Visit(), because its rules differ: an unsuitable event is passed over and never
// ends the walk, and only active events take part.
void PreparationEventFeatureAnyLevels::AnyLevelPreLose(const std::string& id, int32_t mode, int32_t difficulty,
                                                       const std::any& data) {
    if (!IsSuitableGameMode(mode)) return;
    for (const auto& event : _controller.Events()) {
        // Before the start (a clock set back) the level would count towards an event that cannot be opened yet.
        if (event->EventData().State() != State::Active || event->IsBeforeStart()) continue;
        // A locked event is left out only when it has a gradual popup; a locked one without it
        // still hears of the coming loss.
        if (event->HasGradualConditionsPending() && event->Packages().HasGradualPopup() == true) continue;
        event->ProgressStrategy().LevelPreLose(id, mode, difficulty, data);
    }
}

bool PreparationEventFeatureScorePoints::IsSuitableGameMode(int32_t mode) const {
    return std::ranges::find(_gameModes, mode) != _gameModes.end();
}

void PreparationEventFeatureScorePoints::LevelScorePointsAchieved(const std::string& id, int32_t mode,
                                                                  int32_t difficulty, uint32_t points,
                                                                  const std::any&) {
    if (!IsSuitableGameMode(mode)) return;
    // A locked event ends the walk as in Visit(), but a won one does not: its strategy still
    // receives the points, and so do the events after it.
    for (PreparationEvent* event : _controller.LiveEvents()) {
        if (event->HasGradualConditionsPending()) return;
        // As for any level: no points before the start that a clock set back puts the event at.
        if (event->IsBeforeStart()) continue;
        event->ProgressStrategy().LevelScorePointsAchieved(id, mode, difficulty, points);
    }
}

// Reminders.

std::vector<EventNotificationData> PreparationEventFeatureNotifications::GetNotifications() const {
    // Callers of this form cannot tell "no events" from "nothing to remind of"; both give an empty
    // list. GetNotificationsAt() keeps them apart.
    return GetNotificationsAt(core::KTime::Now()).value_or(std::vector<EventNotificationData>());
}

std::optional<std::vector<EventNotificationData>> PreparationEventFeatureNotifications::GetNotificationsAt(
    DateTime now) const {
    // No value means that there are no events at all. Events that are all filtered out below still
    // give a result, whatever the planner holds.
    if (_controller.Events().empty()) return std::nullopt;
    using Planner = events::EventNotificationPlanner;
    // One planner serves all the events and measures from one moment, so reminders of different
    // events are weighed together.
    Planner planner(now);
    struct Kind {
        Priority priority;
        const char* id;
        std::string_view title;
        std::string_view text;
    };
    using Texts = Constants::Localization::Notifications;
    // The rows are tried in this order for each event, while the priority goes to the planner
    // separately. A new row also needs its own case in the switch below, or it would be dated like
    // DayUntil5.
    static constexpr Kind kKinds[] = {
        {Priority::Start, "holiday_notiffication_start_", Texts::StartTitle, Texts::StartText},
        {Priority::DayLast, "holiday_notiffication_1dayleft_", Texts::DayLastTitle, Texts::DayLastText},
        {Priority::Day2, "holiday_notiffication_day_2_", Texts::Day2Title, Texts::Day2Text},
        {Priority::DayUntil3, "holiday_notiffication_3daysleft_", Texts::DayUntil3Title, Texts::DayUntil3Text},
        {Priority::DayUntil5, "holiday_notiffication_5daysleft_", Texts::DayUntil5Title, Texts::DayUntil5Text},
    };
    events::EventsController* events = events::EventsController::Instance();
    // Without the events controller the reminders are still planned, but with empty titles and
    // texts.
    events::SubControllerLocalization* strings = events ? &events->Localization() : nullptr;
    for (const auto& event : _controller.Events()) {
        EventDataController& data = event->EventData();
        // The texts are requested last, so they are added only for an event that passed the other
        // checks. An event whose banner texts cannot be added gets no reminders, since its titles
        // and texts come from nowhere else.
        if (!event->IsBalancePrepared() || !event->Packages().IsAllPackagesLoaded() || event->IsRemoved() ||
            event->IsFinishedByTime() || data.IsWin() ||
            !event->Packages().TryAddLocalizationSettings(events::EventPackageType::Banner)) {
            continue;
        }
        // Planned on the device's clock, where the reminders go off.
        const DateTime start = event->DatesClock().ToLocal(data.Fields().startTime);
        const DateTime finish = event->DatesClock().ToLocal(data.Fields().finishTime);
        // Past 17:58 of its last day the finish leaves that day a reminder of its own.
        const bool lateFinish = finish.TimeOfDay() > TimeSpan::FromHours(17) + TimeSpan::FromMinutes(58);
        const auto make = [&](const Kind& kind, DateTime time) {
            EventNotificationData notification;
            notification.notificationId = kind.id;
            notification.timeUnixSec = core::ToUnixTimestamp(time);
            // The event's own texts only: a reminder names this holiday, not the game's generic one.
            const auto text = [&](std::string_view key) {
                return strings ? strings->GetTranslation(key, kEventTypeId, event->EventId(), false, false)
                                     .value_or(std::string())
                               : std::string();
            };
            notification.title = text(kind.title);
            notification.text = text(kind.text);
            notification.eventType = kEventTypeId;
            notification.eventId = event->EventId();
            return notification;
        };
        for (const Kind& kind : kKinds) {
            const auto priority = static_cast<uint8_t>(kind.priority);
            if (kind.priority == Priority::Start) {
                // The start reminder is only for the day the event starts, and only until the
                // player has seen its screen.
                if (data.Fields().isEventScreenShown || start.Date() != now.Date()) continue;
                // Aims one hour ahead, within 8:30 to 20:58 of today. At 14:20 it gives 15:20; at
                // 6:10 it gives 7:10, raised to 8:30; at 20:10 it gives 21:10, which is too late,
                // so there is no reminder. The date check comes before the raise to 8:30, so a
                // time that has run past midnight is dropped, not moved back into today.
                DateTime time = Planner::At(now, now.Hour() + 1, now.Minute());
                if (time.Date() != now.Date()) continue;
                time = std::max(time, Planner::At(now, 8, 30));
                if (time < now || time > Planner::At(now, 20, 58)) continue;
                planner.TryAddStart(make(kind, time), priority);
                continue;
            }
            // Counts whole days from the start or the finish. With a finish on the 20th at 18:30,
            // the last day reminder falls on the 20th, and the others on the 17th and the 15th.
            // With a finish on the 20th at 12:00, each moves a day earlier, to the 19th, 16th and
            // 14th, because 17:58 on the 20th would come after the end. A finish at exactly 17:58
            // counts as early too.
            DateTime day = start;
            switch (kind.priority) {
                case Priority::DayLast: day = finish - TimeSpan::FromDays(lateFinish ? 0 : 1); break;
                case Priority::Day2: day = start + TimeSpan::FromDays(1); break;
                case Priority::DayUntil3: day = finish - TimeSpan::FromDays(lateFinish ? 3 : 4); break;
                default: day = finish - TimeSpan::FromDays(lateFinish ? 5 : 6); break;
            }
            // Only the date of day matters here: its own time of day is replaced by 17:58. A start
            // on the 10th at 9:00 puts the second day's reminder on the 11th at 17:58.
            const DateTime time = Planner::At(day, 17, 58);
            // The time is not compared with now or with the event's span in this loop; start and
            // finish go to the planner along with it.
            planner.TryAddDay(make(kind, time), priority, time, start, finish);
        }
    }
    return planner.Result();
}

}  // namespace veltrix::preparation
