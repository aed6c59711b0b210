/*
 * Passes the game's calls on to the registered event types and relays the types' own events back
 * to the game. A call takes one of two paths: a walk over the enabled types, or a direct route to
 * the one type whose id it names. The walks may leave out temporarily disabled types, whereas the
 * direct route does not test for that state, and this choice differs from call to call on purpose
 * of the operation. Initialize must run while the types are already registered, since it
 * subscribes to those it finds at that moment. Apart from the adapter pointers and the
 * subscriptions, no state is kept here.
 */
#include "liveops/events/SubControllerPublicApi.h"

#include "liveops/events/EventLinks.h"
#include "liveops/events/EventsController.h"
#include "net/kvr/HashValue.h"

namespace veltrix::events {

namespace {

// DataOf returns a reference, so its "nothing" needs an object that outlives the call; a local one
// would leave the reference dangling.
const std::any kNoData;

// Gives a type only its own entry: with data stored for type 7 alone, 7 gets that entry, while 8,
// or a null map, gets the shared empty value. The reference points into the caller's map and is
// valid only as long as the map is.
const std::any& DataOf(const EventsAdditionalData* data, uint32_t typeId) {
    if (!data) return kNoData;
    const auto found = data->find(typeId);
    return found == data->end() ? kNoData : found->second;
}

// Takes `more` by value and moves its elements to the end of `into`, keeping their order. A
// temporary passes through without copying elements; a named vector must be moved in, or it is
// copied first.
template <class T>
void Append(std::vector<T>& into, std::vector<T> more) {
    into.insert(into.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

// The result is a list of its own, so the filter below removes nothing from the processor, and a
// type that changes its state while being called does not disturb the loop walking over it. The
// pointers are not owned.
std::vector<IEventTypeController*> EventsPublicApiBase::Eligible(bool skipTemporarilyDisabled) const {
    if (!EventsController::IsEnabled()) return {};
    const SubControllerEventsProcessor& processor = _controller.EventsProcessor();
    std::vector<IEventTypeController*> eligible = processor.EnabledSubs();
    if (skipTemporarilyDisabled) {
        std::erase_if(eligible,
                      [&](IEventTypeController* sub) { return processor.IsTemporarilyDisabled(sub->EventTypeId()); });
    }
    return eligible;
}

// Does not test for the temporarily disabled state, so calls for one named type still arrive
// during it. An operation that must stop then has to ask the processor itself, as
// TryOpenFromNotification does.
IEventTypeController* EventsPublicApiBase::Routed(uint32_t typeId) const {
    if (!EventsController::IsEnabled()) return nullptr;
    IEventTypeController* sub = _controller.EventsProcessor().GetSub(typeId);
    return sub && sub->IsEnabled() ? sub : nullptr;
}

// Does not look at whether the framework is on; the list getters test that separately and answer
// none in either case.
bool EventsPublicApiBase::AreSubsEmpty() const {
    return _controller.EventsProcessor().AreSubsEmpty();
}

// The UI part needs no step here: its two events are raised by direct calls to its own methods,
// not by subscriptions to the types.
void SubControllerPublicApi::Initialize(IEventsAdapterLevels& adapter) {
    _levels.Initialize(adapter);
    _events.Initialize();
}

void EventsPublicApiLevels::Initialize(IEventsAdapterLevels& adapter) {
    // Stored before the subscriptions, because the handlers below read this pointer when a type
    // asks for a level. The adapter must outlive them.
    _adapter = &adapter;
    for (IEventTypeController* sub : _controller.EventsProcessor().Subs()) {
        IEventTypeProviderLevels* levels = sub ? sub->ProviderLevels() : nullptr;
        // A type without levels is skipped. Whether a type is enabled does not matter here, so one
        // enabled later is already connected, while one registered after this loop is not.
        if (!levels) continue;
        levels->RequestLevelStart.Subscribe(
            this, [this](const EventPlayRequest& request) { _adapter->RequestLevelStart(request); });
    }
}

// The shared walk behind the four reports on the game's ordinary levels. Temporarily disabled
// types and those without this feature are passed over, and each remaining type sees its own
// additional data but not that of the others.
void EventsPublicApiLevels::ForEachAnyLevels(
    const std::function<void(IEventTypeFeatureAnyLevels&, const std::any&)>& call,
    const EventsAdditionalData* additionalSubsData) {
    for (IEventTypeController* sub : Eligible(true)) {
        if (auto* feature = sub->GetFeature<IEventTypeFeatureAnyLevels>()) {
            call(*feature, DataOf(additionalSubsData, sub->EventTypeId()));
        }
    }
}

// A start has no additional data, so null is passed and the value handed to the lambda is ignored.
void EventsPublicApiLevels::AnyLevelStarted(const std::string& levelId, int32_t mode, int32_t difficulty) {
    ForEachAnyLevels(
        [&](IEventTypeFeatureAnyLevels& type, const std::any&) { type.AnyLevelStarted(levelId, mode, difficulty); },
        nullptr);
}

// The map is optional: with null, or without an entry for a type, that type is still told of the
// level and receives an empty value. The same holds for the pre-lose and lose reports.
void EventsPublicApiLevels::AnyLevelCompleted(const std::string& levelId, int32_t mode, int32_t difficulty,
                                              const EventsAdditionalData* additionalSubsData) {
    ForEachAnyLevels([&](IEventTypeFeatureAnyLevels& type,
                         const std::any& data) { type.AnyLevelCompleted(levelId, mode, difficulty, data); },
                     additionalSubsData);
}

void EventsPublicApiLevels::AnyLevelPreLose(const std::string& levelId, int32_t mode, int32_t difficulty,
                                            const EventsAdditionalData* additionalSubsData) {
    ForEachAnyLevels([&](IEventTypeFeatureAnyLevels& type,
                         const std::any& data) { type.AnyLevelPreLose(levelId, mode, difficulty, data); },
                     additionalSubsData);
}

void EventsPublicApiLevels::AnyLevelLose(const std::string& levelId, int32_t mode, int32_t difficulty,
                                         const EventsAdditionalData* additionalSubsData) {
    ForEachAnyLevels([&](IEventTypeFeatureAnyLevels& type,
                         const std::any& data) { type.AnyLevelLose(levelId, mode, difficulty, data); },
                     additionalSubsData);
}

// Repeats the walk because score points are a separate feature: a type may offer it without the
// any-levels feature, and ForEachAnyLevels would miss that type.
void EventsPublicApiLevels::LevelScorePointsAchieved(const std::string& levelId, int32_t mode, int32_t difficulty,
                                                     uint32_t points, const EventsAdditionalData* additionalSubsData) {
    for (IEventTypeController* sub : Eligible(true)) {
        if (auto* feature = sub->GetFeature<IEventTypeFeatureScorePoints>()) {
            feature->LevelScorePointsAchieved(levelId, mode, difficulty, points,
                                              DataOf(additionalSubsData, sub->EventTypeId()));
        }
    }
}

// Folds three cases into null: framework off, type unknown or not enabled, and type without
// levels. The callers below then do nothing, without telling the game which case it was.
IEventTypeProviderLevels* EventsPublicApiLevels::RoutedLevels(uint32_t typeId) const {
    IEventTypeController* sub = Routed(typeId);
    return sub ? sub->ProviderLevels() : nullptr;
}

void EventsPublicApiLevels::EventLevelStarted(const EventPlayRequest& request) {
    if (auto* levels = RoutedLevels(request.eventType)) levels->EventLevelStarted(request);
}

// Goes to the type named in the request and to no other. The additional data is that type's own
// value, not the map by type id that the any-level reports take.
void EventsPublicApiLevels::EventLevelCompleted(const EventPlayRequest& request, uint32_t timeSec,
                                                const EventBoosters& boosters, const std::any& additionalSubData) {
    if (auto* levels = RoutedLevels(request.eventType)) {
        levels->EventLevelCompleted(request, timeSec, boosters, additionalSubData);
    }
}

// The boosters are a pointer here and may be null; the pointer is passed on as it is, so the type
// has to deal with null.
void EventsPublicApiLevels::EventLevelPreLose(const EventPlayRequest& request, uint32_t timeSec,
                                              const EventBoosters* boosters, const std::any& additionalSubData) {
    if (auto* levels = RoutedLevels(request.eventType)) {
        levels->EventLevelPreLose(request, timeSec, boosters, additionalSubData);
    }
}

// Calls with only a request and a time land here. So does a copyable boosters object passed
// directly instead of by address, since it converts to std::any; pass its address to reach the
// overload above. The two lose overloads divide calls in the same way.
void EventsPublicApiLevels::EventLevelPreLose(const EventPlayRequest& request, uint32_t timeSec,
                                              const std::any& additionalSubData) {
    if (auto* levels = RoutedLevels(request.eventType)) levels->EventLevelPreLose(request, timeSec, additionalSubData);
}

void EventsPublicApiLevels::EventLevelLose(const EventPlayRequest& request, uint32_t timeSec,
                                           const EventBoosters* boosters, const std::any& additionalSubData) {
    if (auto* levels = RoutedLevels(request.eventType)) {
        levels->EventLevelLose(request, timeSec, boosters, additionalSubData);
    }
}

void EventsPublicApiLevels::EventLevelLose(const EventPlayRequest& request, uint32_t timeSec,
                                           const std::any& additionalSubData) {
    if (auto* levels = RoutedLevels(request.eventType)) levels->EventLevelLose(request, timeSec, additionalSubData);
}

// The progress is handed on unchanged, without a range check or clamping.
void EventsPublicApiLevels::EventsLevelProgressChanged(const EventPlayRequest& request, float progress) {
    if (auto* levels = RoutedLevels(request.eventType)) levels->EventLevelProgressChanged(request, progress);
}

// None can mean that the framework is off, that the type cannot be reached, or that the type
// itself has no such bytes.
std::optional<Bytes> EventsPublicApiLevels::GetBytesFromLevelPack(uint32_t typeId, uint32_t eventId,
                                                                  uint32_t fileHash) const {
    const IEventTypeProviderLevels* levels = RoutedLevels(typeId);
    return levels ? levels->GetBytesFromLevelPack(eventId, fileHash) : std::nullopt;
}

// The name is only a way to compute the 32-bit hash; the lookup goes by that hash, so both
// overloads reach the same file.
std::optional<Bytes> EventsPublicApiLevels::GetBytesFromLevelPack(uint32_t typeId, uint32_t eventId,
                                                                  std::string_view fileName) const {
    return GetBytesFromLevelPack(typeId, eventId, net::HashValue::Hash(fileName));
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(uint32_t typeId, uint32_t eventId,
                                                                         uint32_t fileHash) const {
    // Tested here as well, because the bytes getter answers none both when the framework is off
    // and when there is no file. Only this line keeps the first case as none.
    if (!EventsController::IsEnabled()) return std::nullopt;
    const std::optional<Bytes> bytes = GetBytesFromLevelPack(typeId, eventId, fileHash);
    // With the framework on, a file holding "abc" gives "abc", and a missing file gives the same
    // empty string as an empty file. A caller who must tell those two apart needs the bytes
    // getter.
    return bytes ? std::string(AsText(*bytes)) : std::string();
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(uint32_t typeId, uint32_t eventId,
                                                                         std::string_view fileName) const {
    return GetStringFromLevelPack(typeId, eventId, net::HashValue::Hash(fileName));
}

void EventsPublicApiLevels::ClearEventsLevelsProgress(uint32_t typeId, bool onlyLevelsInProgress) {
    if (auto* levels = RoutedLevels(typeId)) levels->ClearEventsLevelsProgress(onlyLevelsInProgress);
}

// The order of the types is their priority. If three types would answer false, true and true, the
// second one takes the call and the third is never asked, so at most one popup or animation comes
// from a call. Temporarily disabled types are not asked.
bool EventsPublicApiUi::FirstAccepting(const std::function<bool(IEventTypeController&)>& call) const {
    if (AreSubsEmpty()) return false;
    for (IEventTypeController* sub : Eligible(true)) {
        if (call(*sub)) return true;
    }
    return false;
}

bool EventsPublicApiUi::TryShowPopup(const Action& onClosed) {
    return FirstAccepting([&](IEventTypeController& sub) {
        // A type without UI counts as declining, so the walk moves on to the next one. The
        // callback is offered to each type asked, and a false result means that none accepted.
        IEventTypeProviderUi* ui = sub.ProviderUi();
        return ui && ui->TryShowPopup(onClosed);
    });
}

bool EventsPublicApiUi::TryShowPopupOnWinScreen(const Action& onClosed) {
    return FirstAccepting([&](IEventTypeController& sub) {
        IEventTypeProviderUi* ui = sub.ProviderUi();
        return ui && ui->TryShowPopupOnWinScreen(onClosed);
    });
}

bool EventsPublicApiUi::TryShowPreWinScreenAnimation(const Action& onDone) {
    return FirstAccepting([&](IEventTypeController& sub) {
        // Asks for an optional feature instead of the UI provider, so a type can take part in
        // popups and still have no animation here.
        auto* feature = sub.GetFeature<IEventTypeFeaturePreWinScreenAnimation>();
        return feature && feature->TryShowPreWinScreenAnimation(onDone);
    });
}

// An empty title covers an unreachable type and a type without UI; the value is not optional, so
// the caller cannot tell these from a title that is itself empty.
std::string EventsPublicApiUi::GetEventTitle(uint32_t typeId, uint32_t eventId) const {
    IEventTypeController* sub = Routed(typeId);
    IEventTypeProviderUi* ui = sub ? sub->ProviderUi() : nullptr;
    return ui ? ui->GetEventTitle(eventId) : std::string();
}

std::optional<EventWinScreenData> EventsPublicApiUi::GetWinScreenData(uint32_t typeId, uint32_t eventId) const {
    IEventTypeController* sub = Routed(typeId);
    IEventTypeProviderUi* ui = sub ? sub->ProviderUi() : nullptr;
    return ui ? ui->GetWinScreenData(eventId) : std::nullopt;
}

std::optional<EventActionSheetData> EventsPublicApiUi::GetActionSheetData(uint32_t typeId, uint32_t eventId) const {
    IEventTypeController* sub = Routed(typeId);
    IEventTypeProviderUi* ui = sub ? sub->ProviderUi() : nullptr;
    return ui ? ui->GetActionSheetData(eventId) : std::nullopt;
}

// False both when the type cannot be reached and when it refuses to open the screen. The other
// overloads end here, after turning the placement into text or taking the ids from the request.
bool EventsPublicApiUi::OpenEventScreen(uint32_t typeId, uint32_t eventId, const std::string& placement,
                                        bool isBackToWinScreen) {
    IEventTypeController* sub = Routed(typeId);
    IEventTypeProviderUi* ui = sub ? sub->ProviderUi() : nullptr;
    return ui && ui->OpenEventScreen(eventId, placement, isBackToWinScreen);
}

void EventsPublicApiUi::SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>& setups) {
    // Temporarily disabled types are included, so one that becomes active again has already been
    // given the setups. The getters for wallets and widgets leave such types out.
    for (IEventTypeController* sub : Eligible(false)) {
        if (auto* feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>()) feature->SetupWidgetLogic(setups);
    }
}

void EventsPublicApiUi::SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>& setups, uint32_t typeId) {
    for (IEventTypeController* sub : Eligible(false)) {
        // Matches by id within the walk, so the setups reach only the named type; an id that no
        // enabled type has ends without a call.
        if (sub->EventTypeId() != typeId) continue;
        if (auto* feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>()) feature->SetupWidgetLogic(setups);
    }
}

std::optional<std::vector<std::shared_ptr<widgets::QuilWalletDataPair>>> EventsPublicApiUi::GetWalletsList(
    int32_t gameMode) const {
    // None and an empty list differ: none means that the framework is off or there are no types to
    // ask, while an empty list means that the types were walked and gave no wallets.
    if (!EventsController::IsEnabled() || AreSubsEmpty()) return std::nullopt;
    std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> wallets;
    for (IEventTypeController* sub : Eligible(true)) {
        if (auto* feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>()) {
            // Lists are joined in type order and duplicates are kept: two wallets from the first
            // type and one from the second give three entries, the first type's in front.
            Append(wallets, feature->GetWalletsList(gameMode));
        }
    }
    return wallets;
}

// The entries do not say which type they came from; GetWinScreenWidgets is the form that adds the
// type id.
std::optional<std::vector<widgets::QuilWidgetDataPair>> EventsPublicApiUi::GetWinScreenWidgetsList(
    int32_t gameMode) const {
    if (!EventsController::IsEnabled() || AreSubsEmpty()) return std::nullopt;
    std::vector<widgets::QuilWidgetDataPair> widgets;
    for (IEventTypeController* sub : Eligible(true)) {
        if (auto* feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>()) {
            Append(widgets, feature->GetWidgetsList(gameMode));
        }
    }
    return widgets;
}

std::optional<std::vector<EventsPublicApiUi::WinScreenWidgetPair>> EventsPublicApiUi::GetWinScreenWidgets(
    int32_t gameMode) const {
    if (!EventsController::IsEnabled() || AreSubsEmpty()) return std::nullopt;
    std::vector<WinScreenWidgetPair> widgets;
    for (IEventTypeController* sub : Eligible(true)) {
        auto* feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>();
        if (!feature) continue;
        std::vector<WinScreenWidgetPair> answer = feature->GetWidgets(gameMode);
        // The id is set here for every pair, over whatever the type put there, so the game can
        // trace a widget back to its type. This has to come before Append, which moves the pairs
        // out of `answer`.
        for (WinScreenWidgetPair& pair : answer) pair.eventTypeId = sub->EventTypeId();
        Append(widgets, std::move(answer));
    }
    return widgets;
}

// Connects the types present at this moment, enabled or not, and skips those without event states.
void EventsPublicApiEvents::Initialize() {
    for (IEventTypeController* sub : _controller.EventsProcessor().Subs()) {
        IEventTypeProviderEventsStates* states = sub ? sub->ProviderEventsStates() : nullptr;
        if (!states) continue;
        // The handler raises this object's own event, which has the same name as the type's event
        // it listens to. Type, id and segment pass through unchanged, so a game listener needs one
        // subscription for all the types.
        states->EventLaunched.Subscribe(
            this, [this](uint32_t type, uint32_t id, uint32_t segment) { EventLaunched.Raise(type, id, segment); });
        states->EventFinished.Subscribe(
            this, [this](uint32_t type, uint32_t id, uint32_t segment) { EventFinished.Raise(type, id, segment); });
        states->EventLevelsValidated.Subscribe(this, [this](uint32_t type, uint32_t id, uint32_t segment) {
            EventLevelsValidated.Raise(type, id, segment);
        });
    }
}

std::optional<std::vector<EventPlayInfo>> EventsPublicApiEvents::GetEventsInfos() const {
    if (!EventsController::IsEnabled() || AreSubsEmpty()) return std::nullopt;
    std::vector<EventPlayInfo> infos;
    // Temporarily disabled types are included, so their events stay visible to the game.
    // GetNotifications, by contrast, leaves those types out.
    for (IEventTypeController* sub : Eligible(false)) {
        const IEventTypeProviderEventsStates* states = sub->ProviderEventsStates();
        if (!states) continue;
        // A type may answer none, and it is then skipped without spoiling the whole answer; the
        // result can be an empty list even though types were asked.
        if (std::optional<std::vector<EventPlayInfo>> answer = states->GetEventsInfos()) {
            Append(infos, std::move(*answer));
        }
    }
    return infos;
}

std::optional<EventsFinishesInfo> EventsPublicApiEvents::GetFinishedEventsCount(EventFinishFilter filter) const {
    if (!EventsController::IsEnabled() || AreSubsEmpty()) return std::nullopt;
    EventsFinishesInfo info;
    for (IEventTypeController* sub : Eligible(false)) {
        const IEventTypeProviderEventsStates* states = sub->ProviderEventsStates();
        // A type without event states counts as 0 and still gets an entry. If type 3 has two
        // finishes and type 5 has no states, the map holds 3 with 2 and 5 with 0, and the total is
        // 2. A type that is not enabled has no entry.
        const uint32_t count = states ? states->GetFinishedEventsCount(filter) : 0;
        info.finishesBySubs[sub->EventTypeId()] = count;
        info.total += count;
    }
    return info;
}

// False also stands for an unreachable type or one without event states, so it does not prove that
// validation was tried.
bool EventsPublicApiEvents::IsEventLevelsValidated(uint32_t typeId, uint32_t eventId) const {
    IEventTypeController* sub = Routed(typeId);
    const IEventTypeProviderEventsStates* states = sub ? sub->ProviderEventsStates() : nullptr;
    return states && states->IsLevelsValidated(eventId);
}

std::optional<std::vector<EventNotificationData>> EventsPublicApiEvents::GetNotifications() const {
    if (!EventsController::IsEnabled() || AreSubsEmpty()) return std::nullopt;
    std::vector<EventNotificationData> notifications;
    // Temporarily disabled types supply no notifications, in line with TryOpenFromNotification,
    // which refuses to open one for such a type.
    for (IEventTypeController* sub : Eligible(true)) {
        if (auto* feature = sub->GetFeature<IEventTypeFeatureNotifications>()) {
            Append(notifications, feature->GetNotifications());
        }
    }
    return notifications;
}

bool EventsPublicApiEvents::TryOpenByDeeplink(std::string_view link) {
    if (!EventsController::IsEnabled()) return false;
    // The link is read once and the result is shared by all types. An invalid link ends the call
    // before any type is asked.
    const EventDeeplink deeplink(link);
    if (!deeplink.isValid) return false;
    for (IEventTypeController* sub : Eligible(true)) {
        auto* feature = sub->GetFeature<IEventTypeFeatureDeeplink>();
        if (feature && feature->TryOpenByDeeplink(deeplink)) return true;
    }
    return false;
}

// Unlike a deeplink, a notification names its type, so it is not offered around: if that type
// cannot take it, the answer is false and no other type is tried.
bool EventsPublicApiEvents::TryOpenFromNotification(std::string_view text) {
    if (!EventsController::IsEnabled()) return false;
    const EventNotificationIntent intent(text);
    if (!intent.isValid) return false;
    IEventTypeController* sub = Routed(intent.eventTypeId);
    // The extra test is needed because Routed returns a temporarily disabled type as well.
    if (!sub || _controller.EventsProcessor().IsTemporarilyDisabled(intent.eventTypeId)) return false;
    auto* feature = sub->GetFeature<IEventTypeFeatureNotifications>();
    return feature && feature->TryOpenFromNotification(intent);
}

// While the framework is off the call is dropped and not remembered, so it has to be repeated once
// the framework is on. The flag goes to the processor unchanged.
void EventsPublicApiEvents::SetSubDisabledNewEventsState(uint32_t typeId, bool isEnabled) {
    if (EventsController::IsEnabled()) _controller.EventsProcessor().SetSubDisabledNewEventsState(typeId, isEnabled);
}

// Applies the single-type call to each id in turn, so an empty list does nothing and a repeated id
// is simply set again.
void EventsPublicApiEvents::SetSubsDisabledNewEventsState(const std::vector<uint32_t>& typeIds, bool isEnabled) {
    for (const uint32_t typeId : typeIds) SetSubDisabledNewEventsState(typeId, isEnabled);
}

// This is the state that Eligible(true) filters on: it affects any-level reports, popups, wallets,
// widgets, notifications and deeplinks. Event infos, finish counts, widget setup and calls routed
// by type id do not filter on it.
void EventsPublicApiEvents::SetSubsTemporarilyDisabledState(uint32_t typeId, bool isEnabled) {
    if (EventsController::IsEnabled()) _controller.EventsProcessor().SetSubTemporarilyDisabledState(typeId, isEnabled);
}

void EventsPublicApiEvents::SetSubsTemporarilyDisabledState(const std::vector<uint32_t>& typeIds, bool isEnabled) {
    // Picks the overload for a single id, despite the shared name, so this does not call itself.
    for (const uint32_t typeId : typeIds) SetSubsTemporarilyDisabledState(typeId, isEnabled);
}

// Until this has run, the getters for segment, parameter and variant answer 0. The pointer is set
// before subscribing, so a change reported from then on finds the adapter in place. The relayed
// event carries no values; its listeners read the new variant through GetActiveVariant.
void SubControllerClient::Initialize(IEventsAdapterLevels& adapter) {
    _adapter = &adapter;
    adapter.ActiveVariantsChanged.Subscribe(this, &SubControllerClient::OnActiveVariantsChanged);
}

}  // namespace veltrix::events
