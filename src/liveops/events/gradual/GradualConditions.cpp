/*
 * Hands each event type a numbered set of conditions from an ordered configuration and tells when
 * an event has met enough of them to unlock. The service root builds the stored record, the
 * configuration, the service and the manager, which makes and caches a controller per type and
 * event. A controller waits for its set's banner condition, claims the set through the service,
 * and then feeds count changes to the unlock check. An unlock goes back to the manager through an
 * event, and the manager marks the type as done. They share one stored record, whose
 * `currentConditionsIndex` is the next set to claim.
 */
#include "liveops/events/gradual/GradualConditions.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/base/Log.h"
#include "liveops/events/packages/PathFilesUtils.h"
#include "storage/LocalStorage.h"
#include "storage/Serializer.h"

namespace veltrix::events {

namespace {

constexpr std::string_view kTag = "[gradual]";

// The result points into `sub.events`, so adding or erasing events there can leave it dangling.
// Null means the type has no record of this event.
GradualConditionsEventItem* FindEvent(GradualConditionsSubItem& sub, uint32_t eventId) {
    const auto found = std::ranges::find(sub.events, eventId, &GradualConditionsEventItem::eventId);
    return found == sub.events.end() ? nullptr : &*found;
}

// The time is stamped in the same UTC file time that `ValidateDataAfterRead` compares with. The
// conditions are stored along with it, so the event keeps them even if the configuration changes
// later.
GradualConditionsEventItem NewEventItem(uint32_t eventId, const GradualConditionsEventCondition& condition) {
    return {eventId, core::ToFileTimeUtc(core::KTime::UtcNow()), condition};
}

}  // namespace

// --- Text forms, for the log ---

std::string GradualConditionsCondition::ToString() const {
    return fmt::format("id: {}, value: {}", conditionId, conditionValue);
}

std::string GradualConditionsEventCondition::ToString() const {
    std::string text =
        fmt::format("{{BannerCond:'{}', Count:'{}', Conditions:[", bannerShowCondition.ToString(), count);
    for (const GradualConditionsCondition& condition : conditions) text += fmt::format("'{}', ", condition.ToString());
    return text + "]}";
}

std::string GradualConditionsMasterConfig::ToString() const {
    std::string text = "{EventsConfig:[";
    for (const GradualConditionsEventCondition& condition : eventsConfig) text += condition.ToString() + " ,";
    return text + "]}";
}

// --- Stored record ---

std::unique_ptr<GradualConditionsSaveDataWrapper> GradualConditionsSaveDataWrapper::Create(
    storage::LocalStorage& storage) {
    return storage.CreateDataWrapper<GradualConditionsSaveDataWrapper>(PathFilesUtils::GetRootDirectorySyncable(),
                                                                       std::string(kFileName));
}

// The result points into `inProgress`; adding or removing a type there can invalidate it, so look
// it up again afterwards.
GradualConditionsSubItem* GradualConditionsSaveDataWrapper::FindSub(uint32_t subId) {
    std::vector<GradualConditionsSubItem>& subs = Data().inProgress;
    const auto found = std::ranges::find(subs, subId, &GradualConditionsSubItem::subId);
    return found == subs.end() ? nullptr : &*found;
}

bool GradualConditionsSaveDataWrapper::IsDone(uint32_t subId) {
    return std::ranges::find(Data().done, subId) != Data().done.end();
}

void GradualConditionsSaveDataWrapper::ValidateDataAfterRead(GradualConditionsCommonDataModel& data) {
    // File times are plain integers, so age is a simple comparison: an event made four months ago
    // is dropped, one made two months ago stays.
    const int64_t oldest = core::ToFileTimeUtc(core::KTime::UtcNow().AddMonths(-3));
    std::erase_if(data.inProgress, [&](GradualConditionsSubItem& sub) {
        std::erase_if(sub.events, [&](const GradualConditionsEventItem& event) { return event.creationDate < oldest; });
        // A type still waiting for its unlock keeps the set it claimed, even with no event left.
        return sub.events.empty() && std::ranges::find(data.done, sub.subId) != data.done.end();
    });
}

bool GradualConditionsSettings::IsValid(std::string& error) const {
    if (defaultConfigAsset.empty()) {
        error = "Default config is null or empty";
        return false;
    }
    error.clear();
    return true;
}

// --- Configuration ---

bool GradualConditionsConfigController::LoadConfig(ByteView bytes) {
    std::string error;
    // A failed decode leaves `_masterConfig` empty, which makes the lookups below return false.
    _masterConfig = GradualConditionsSerializer::TryDeserialize<GradualConditionsMasterConfig>(bytes, &error);
    if (!_masterConfig) {
        Log::Error(fmt::format("{} The configuration does not decode: {}", kTag, error));
        return false;
    }
    Log::Info(fmt::format("{} Configuration {}", kTag, _masterConfig->ToString()));
    return true;
}

bool GradualConditionsConfigController::TryGetNextEventCondition(uint32_t& id,
                                                                 const GradualConditionsEventCondition*& condition) {
    id = 0;
    if (!TryGetEventCondition(_saveData.Data().currentConditionsIndex, condition)) return false;
    // The id is the position of the entry actually given, not the stored index, which may have run
    // past the end. With three sets and a stored index of 5, the entry is the last one and the id
    // is 2.
    id = static_cast<uint32_t>(condition - _masterConfig->eventsConfig.data());
    return true;
}

bool GradualConditionsConfigController::TryGetEventCondition(uint32_t id,
                                                             const GradualConditionsEventCondition*& condition) const {
    condition = nullptr;
    if (!_masterConfig || _masterConfig->eventsConfig.empty()) return false;
    const std::vector<GradualConditionsEventCondition>& entries = _masterConfig->eventsConfig;
    // An id past the end gives the last set, so types beyond the configured number share it. The
    // subtraction is fine because an empty list has returned already.
    condition = &entries[std::min<size_t>(id, entries.size() - 1)];
    return true;
}

// --- Service ---

void GradualConditionsService::SaveConditions(uint32_t subId, uint32_t eventId, uint32_t configConditionId,
                                              const GradualConditionsEventCondition& condition) {
    // A known type moves to the given set, but an event already stored keeps the conditions and
    // creation time it was first saved with. Calling this twice for the same event therefore adds
    // nothing.
    if (GradualConditionsSubItem* sub = _saveData.FindSub(subId)) {
        sub->conditionsIndex = configConditionId;
        if (!FindEvent(*sub, eventId)) sub->events.push_back(NewEventItem(eventId, condition));
    } else {
        _saveData.Data().inProgress.push_back({subId, configConditionId, {NewEventItem(eventId, condition)}});
    }
    _saveData.Write();
}

// Says whether the type may use this set, claiming it if it is the next one free. The claim
// changes the record in memory only; the `SaveConditions` that follows in the controller writes
// it.
bool GradualConditionsService::TryApplyConditionIdForSub(uint32_t subId, uint32_t configConditionId) {
    GradualConditionsSubItem* sub = _saveData.FindSub(subId);
    uint32_t& current = _saveData.Data().currentConditionsIndex;
    // A set that is not the next one is allowed only to the type that holds it. With the index at
    // 1, set 0 is refused to a type without a record, which then has to ask for a new one.
    if (configConditionId != current) return sub && sub->conditionsIndex == configConditionId;
    if (sub) {
        sub->conditionsIndex = configConditionId;
    } else {
        // Moving the index on is what claims the set: the next type to ask for it finds the index
        // changed.
        ++current;
    }
    return true;
}

bool GradualConditionsService::GetNewCondition(uint32_t& configConditionId,
                                               GradualConditionsEventCondition& condition) {
    const GradualConditionsEventCondition* entry = nullptr;
    if (!_config.TryGetNextEventCondition(configConditionId, entry)) return false;
    // Copied out, so the caller's set does not depend on the configuration's own storage.
    condition = *entry;
    return true;
}

// --- Unlock conditions ---

void GradualConditionsPersonalEventActivateController::Evaluate() {
    // Everything is counted afresh from the adapter, so this can run again after a change of set.
    // With 7 of 5 in one condition and 4 of 10 in another, the first counts as reached and the
    // second is kept to be watched.
    _reachedConditionsCount = 0;
    _targetConditionsCount = _condition.TargetCount();
    _activeConditions.clear();
    for (const GradualConditionsCondition& condition : _condition.conditions) {
        if (_adapter.GetConditionCount(condition.conditionId) < condition.conditionValue) {
            _activeConditions[condition.conditionId] = condition.conditionValue;
        } else {
            ++_reachedConditionsCount;
        }
    }
    CheckAllReached();
}

void GradualConditionsPersonalEventActivateController::OnCountChanged(uint32_t conditionId, uint32_t count) {
    const auto found = _activeConditions.find(conditionId);
    if (found != _activeConditions.end() && count >= found->second) {
        // Erasing the condition makes it count once, however often its number changes afterwards.
        _activeConditions.erase(found);
        ++_reachedConditionsCount;
    }
    CheckAllReached();
}

void GradualConditionsPersonalEventActivateController::CheckAllReached() {
    // The target may be lower than the number of conditions, hence a comparison and not a test for
    // none left. The callback runs at each check from then on, so the receiver has to guard
    // against repeats.
    if (_reachedConditionsCount >= _targetConditionsCount) _onAllReached();
}

std::vector<GradualConditionsProgress> GradualConditionsPersonalEventActivateController::GetCurrentConditions() const {
    std::vector<GradualConditionsProgress> progress;
    for (const GradualConditionsCondition& condition : _condition.conditions) {
        // Capped at the required value, so a count of 12 against 10 is given as 10 of 10.
        const uint32_t current = std::min(_adapter.GetConditionCount(condition.conditionId), condition.conditionValue);
        progress.push_back({condition.conditionId, current, condition.conditionValue});
    }
    return progress;
}

// --- Personal controller ---

GradualConditionsPersonalController::GradualConditionsPersonalController(Setup setup)
    : _adapter(setup.adapter),
      _service(setup.service),
      _subId(setup.subId),
      _eventId(setup.eventId),
      _configConditionId(setup.configConditionId),
      _condition(std::move(setup.condition)),
      _isCompleted(setup.isUnlocked),
      _isBannerConditionCompleted(setup.isUnlocked) {
    // An unlocked controller has no banner part, no subscription and an empty callback. It keeps
    // the conditions, if there are some, just to report progress.
    if (setup.isUnlocked) {
        if (_condition) _activate.emplace(_adapter, *_condition, Action());
        return;
    }
    if (!_condition) _condition.emplace();
    _banner.emplace(_adapter, _condition->bannerShowCondition);
    _activate.emplace(_adapter, *_condition, Action(this, &GradualConditionsPersonalController::OnAllReached));
    // Subscribed before the first check, so a controller whose banner condition is not met yet
    // hears the later changes.
    _adapter.ConditionCountChanged.Subscribe(this, &GradualConditionsPersonalController::OnCountChanged);
    _isBannerConditionCompleted = _banner->IsReached();
    if (!_isBannerConditionCompleted) return;
    // The banner condition was met before the controller existed. If the set is still this type's
    // to use, it is saved and no banner event is raised.
    if (!CheckConditionId()) {
        Save();
        return;
    }
    // The set was swapped for another, whose banner condition has not been tested. Clearing the
    // flag and passing in the current count sends the new set through the same loop as a live
    // change.
    _isBannerConditionCompleted = false;
    const uint32_t bannerId = _banner->Condition().conditionId;
    OnCountChanged(bannerId, _adapter.GetConditionCount(bannerId));
}

std::vector<GradualConditionsProgress> GradualConditionsPersonalController::GetCurrentConditions() const {
    return _activate ? _activate->GetCurrentConditions() : std::vector<GradualConditionsProgress>();
}

// Settles which set the controller uses and evaluates it. Returns true when the set became a
// different one, in which case the caller must test the new banner condition before treating it as
// reached.
bool GradualConditionsPersonalController::CheckConditionId() {
    bool isChanged = false;
    GradualConditionsEventCondition fresh;
    uint32_t freshId = 0;
    if (_service->TryApplyConditionIdForSub(_subId, _configConditionId)) {
        _activate->SetCondition(*_condition);
    } else if (_service->GetNewCondition(freshId, fresh)) {
        // Another type claimed this set first: take the next one.
        isChanged = freshId != _configConditionId;
        _banner->SetCondition(fresh.bannerShowCondition);
        _configConditionId = freshId;
        // Copied before the move below, since `Save` and later checks still need the conditions
        // here.
        _condition = fresh;
        _activate->SetCondition(std::move(fresh));
    }
    _activate->Evaluate();
    return isChanged;
}

void GradualConditionsPersonalController::OnCountChanged(uint32_t conditionId, uint32_t count) {
    if (_isCompleted) return;
    // Until the banner condition is met, counts are not passed to the unlock check. Nothing is
    // lost by that, because `Evaluate` reads the adapter's current counts when the set is taken.
    if (!_isBannerConditionCompleted) {
        // Say two types both hold set 0 and the other claims it first. The first pass here swaps
        // to set 1; if the same count also meets that set's banner condition, the second pass
        // claims it and moves the index to 2. If not, the loop ends and the controller goes on
        // waiting.
        while (conditionId == _banner->Condition().conditionId && count >= _banner->Condition().conditionValue) {
            if (CheckConditionId()) continue;
            _isBannerConditionCompleted = true;
            // Saved before the event is raised, so listeners find the claim already stored.
            Save();
            BannerShowConditionReached.Raise();
            break;
        }
        // The set's evaluation may have unlocked the event already; passing the same change on would raise the
        // unlock a second time.
        if (!_isBannerConditionCompleted || _isCompleted) return;
    }
    _activate->OnCountChanged(conditionId, count);
}

void GradualConditionsPersonalController::OnAllReached() {
    // Raised once: the unlock count stays reached, so every later check would raise it again.
    if (std::exchange(_isCompleted, true)) return;
    // Listeners of this event run before the manager, which hears the next one, has recorded the
    // type as done.
    EventUnlockConditionsReached.Raise();
    AllConditionsReached.Raise(_subId, _eventId);
}

// Needs both the service and the conditions, so it is for controllers made locked.
void GradualConditionsPersonalController::Save() {
    _service->SaveConditions(_subId, _eventId, _configConditionId, *_condition);
}

// --- Managers ---

bool GradualConditionsPersonalControllersManagerBase::TryGetPersonalController(
    uint32_t subId, uint32_t eventId, IGradualPersonalController*& controller) {
    // Controllers belong to the manager and the caller gets a bare pointer. A failed creation is
    // not cached, so a later request tries again.
    controller = FindCached(subId, eventId);
    if (controller) return true;
    std::unique_ptr<GradualConditionsPersonalController> created = TryCreatePersonalController(subId, eventId);
    if (!created) return false;
    controller = created.get();
    _controllers[subId][eventId] = std::move(created);
    return true;
}

GradualConditionsPersonalController* GradualConditionsPersonalControllersManagerBase::FindCached(
    uint32_t subId, uint32_t eventId) const {
    // Looked up with `find`, since indexing would add an empty entry for each type merely asked
    // about.
    const auto sub = _controllers.find(subId);
    if (sub == _controllers.end()) return nullptr;
    const auto found = sub->second.find(eventId);
    return found == sub->second.end() ? nullptr : found->second.get();
}

// Takes one of three ways: a done type starts unlocked, a type with a record continues with its
// set, and a new type tries the next set. Null means that the configuration had no set to give.
std::unique_ptr<GradualConditionsPersonalController>
GradualConditionsPersonalControllersManager::TryCreatePersonalController(uint32_t subId, uint32_t eventId) {
    using Controller = GradualConditionsPersonalController;
    auto make = [&](bool isUnlocked, std::optional<GradualConditionsEventCondition> condition, uint32_t id) {
        return std::make_unique<Controller>(Controller::Setup{.isUnlocked = isUnlocked,
                                                              .condition = std::move(condition),
                                                              .adapter = _adapter,
                                                              .subId = subId,
                                                              .eventId = eventId,
                                                              .configConditionId = id,
                                                              .service = isUnlocked ? nullptr : &_service});
    };
    std::unique_ptr<Controller> controller;
    GradualConditionsSubItem* sub = _saveData.FindSub(subId);
    const GradualConditionsEventItem* stored = sub ? FindEvent(*sub, eventId) : nullptr;
    if (_saveData.IsDone(subId)) {
        // Once one event of a type has unlocked, every later one starts unlocked.
        return make(true, stored ? std::optional(stored->conditions) : std::nullopt, sub ? sub->conditionsIndex : 0);
    }
    if (sub) {
        const uint32_t id = sub->conditionsIndex;
        std::optional<GradualConditionsEventCondition> condition;
        // The stored conditions win over the configuration, so an event already under way keeps
        // its goals. Another event of the same type takes the type's set from the configuration
        // and is saved with it.
        if (stored) {
            condition = stored->conditions;
        } else {
            const GradualConditionsEventCondition* entry = nullptr;
            if (!_config.TryGetEventCondition(id, entry)) return nullptr;
            condition = *entry;
            _service.SaveConditions(subId, eventId, id, *condition);
        }
        controller = make(false, std::move(condition), id);
    } else {
        uint32_t id = 0;
        const GradualConditionsEventCondition* entry = nullptr;
        if (!_config.TryGetNextEventCondition(id, entry)) return nullptr;
        controller = make(false, *entry, id);
        // A new type is recorded only once its banner condition is met; until then it holds the
        // set without a claim, and another type may take it.
        if (controller->IsBannerShowConditionReached()) {
            uint32_t& current = _saveData.Data().currentConditionsIndex;
            // A claim made in the constructor has already moved the index, for example from 2 to 3
            // for set 2. Comparing first keeps set 3 from being skipped.
            if (current == controller->ConfigConditionId()) ++current;
            _service.SaveConditions(subId, eventId, controller->ConfigConditionId(), *controller->Condition());
        }
    }
    // The constructor can unlock the event at once, before anyone could subscribe, so that result
    // is picked up here by hand.
    if (controller->IsEventUnlockConditionsReached()) {
        OnAllConditionsReached(subId, eventId);
    } else {
        controller->AllConditionsReached.Subscribe(
            this, &GradualConditionsPersonalControllersManager::OnAllConditionsReached);
    }
    return controller;
}

void GradualConditionsPersonalControllersManager::OnAllConditionsReached(uint32_t subId, uint32_t eventId) {
    // A controller that is being made is not cached yet, and has not subscribed.
    if (GradualConditionsPersonalController* controller = FindCached(subId, eventId)) {
        controller->AllConditionsReached.Unsubscribe(
            this, &GradualConditionsPersonalControllersManager::OnAllConditionsReached);
    }
    // Two events of one type can both unlock; this keeps the type from being listed twice.
    if (_saveData.IsDone(subId)) return;
    _saveData.Data().done.push_back(subId);
    _saveData.Write();
}

// --- Service root ---

std::unique_ptr<GradualConditionsController> GradualConditionsController::Create(
    storage::LocalStorage& storage, const GradualConditionsSettings& settings, IAdapterGradual& adapter,
    bool isConfigEnabled) {
    auto controller = std::make_unique<GradualConditionsController>(GradualConditionsSaveDataWrapper::Create(storage),
                                                                    adapter, isConfigEnabled);
    // Bad settings or a configuration that does not decode are logged, and the controller is still
    // returned. Its configuration then has no sets to give.
    std::string error;
    if (!settings.IsValid(error)) {
        Log::Error(fmt::format("{} {}", kTag, error));
    } else {
        controller->_config.LoadConfig(settings.defaultConfigAsset);
    }
    return controller;
}

// The later members are built from the earlier ones, and C++ initialises members in the order of
// their declaration, so the class must declare them in this order. They use the member
// `_saveData`, as the parameter is empty after the move.
GradualConditionsController::GradualConditionsController(std::unique_ptr<GradualConditionsSaveDataWrapper> saveData,
                                                         IAdapterGradual& adapter, bool isConfigEnabled)
    : _saveData(std::move(saveData)),
      _config(*_saveData),
      _service(*_saveData, _config),
      _manager(_config, *_saveData, adapter, _service),
      _isConfigEnabled(isConfigEnabled) {}

bool GradualConditionsController::TryGetGradualPersonalController(uint32_t subId, uint32_t eventId,
                                                                  IGradualPersonalController*& controller) {
    // Cleared first, so the caller never keeps an old pointer when the gradual launch is inactive.
    controller = nullptr;
    if (!IsControllerActive()) return false;
    return _manager.TryGetPersonalController(subId, eventId, controller);
}

}  // namespace veltrix::events
