/*
 * Owns the parts of the postcard event type and routes the framework's calls to them. Live events
 * sit in the processor, their lasting records in the common data and the storage, and optional
 * parts such as rewarded and banner are bound through Attach. Configuration enters through
 * SetEvents, and sync data through the two Apply methods, which first look for a live event and
 * fall back to the records. Construction comes first, then Attach, then OnInitialize, which runs
 * the hook of the attached parts. Ending an event always touches both sides: its record and its
 * downloaded packages.
 */
#include "liveops/postcard/PostcardController.h"

#include <fmt/format.h>

#include "core/runtime/MainThreadDispatcher.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/events/states/CommonEventStartConditions.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/rewarded/SubControllerRewarded.h"
#include "platform/config/IConfigController.h"

namespace veltrix::postcard {

namespace {

// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// it; the static inside starts as null on the first call.
PostcardController*& InstanceSlot() {
    static PostcardController* instance = nullptr;
    return instance;
}

}  // namespace

PostcardController::PostcardController(PostcardControllerInitializationData data, std::string opsRoot)
    : CommonEventTypeController(std::move(data), {Constants::Common::EventTypeId, Constants::Common::EventTypeName,
                                                  Constants::Common::Version, Constants::Path::ModuleDirectory}) {
    // Set before the parts are built, so Instance() already answers while their constructors run.
    InstanceSlot() = this;
    // Reads _data, not the parameter, which was moved into the base class. The storage must come
    // before the common data, which is built on a reference to it.
    _storage = std::make_unique<PostcardStorage>(*_data.localStorage, opsRoot);
    _commonData = std::make_unique<SubControllerCommonData>(*_storage);
    _processor = std::make_unique<SubControllerProcessor>(*this, _data.quilUtils);
    _themes = std::make_unique<events_ui::CommonEventThemesController>(Constants::Common::EventTypeId);
}

PostcardController::~PostcardController() {
    // The events go first: they reach the parts while they end.
    _processor.reset();
    // The slot is cleared just when it still points here: if a newer controller has taken it,
    // destroying the old one must not unset the new one.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

PostcardController* PostcardController::Instance() {
    return InstanceSlot();
}

void PostcardController::Attach(PostcardSubControllers parts) {
    _parts = std::move(parts);
}

// The flag is kept even when there is no rewarded part to tell.
void PostcardController::SetNoAds(bool noAds) {
    _isNoAds = noAds;
    if (SubControllerRewarded* rewarded = Rewarded()) rewarded->SetNoAds(noAds);
}

bool PostcardController::CheckIsEnabled() const {
    return _data.configController &&
           IsSwitchedOn(*_data.configController, Constants::Config::EnableKey, _data.isEnabledByDefault);
}

bool PostcardController::OnInitialize() {
    // The common records load before the processor starts. The result is held and returned at the
    // end, after the remaining steps have run.
    const bool clearConfig = _commonData->Initialize();
    _processor->Initialize();
    // The themes with the other parts, before the bound parts add the type's features.
    _themes->Initialize(events_ui::SubControllerUi::Instance().Themes());
    if (_parts.initialize) _parts.initialize(*this);
    // Comes after the hook of the bound parts, so they are set up when leftover records and their
    // packages are removed.
    TerminateEvents();
    return clearConfig;
}

void PostcardController::SetEvents(const std::vector<events::MasterConfigEvent>* events) {
    if (!IsEnabled()) return;
    _processor->SetEvents(events);
}

// Live events come first, then cached records not yet listed. Live 5 and 7 with cached 7 and 9
// give 5, 7, 9.
std::vector<uint32_t> PostcardController::GetCachedEvents() const {
    std::vector<uint32_t> ids;
    for (const auto& event : _processor->Events()) ids.push_back(event->EventId());
    for (const PostcardEventMetaData& meta : _commonData->GetCachedEvents()) {
        if (std::ranges::find(ids, meta.eventId) == ids.end()) ids.push_back(meta.eventId);
    }
    return ids;
}

void PostcardController::OnSessionStateChanged(platform::QuilSessionState state) {
    // Stands before the enabled check on purpose of order: records are saved on a stop even when
    // the type is switched off. may_stop counts too, since a stopped state may not follow.
    if (state == platform::QuilSessionState::may_stop || state == platform::QuilSessionState::stopped) {
        // On the main thread, so no record changes while it is written.
        _storage->SaveAll();
        return;
    }
    if (!IsEnabled() || state != platform::QuilSessionState::started) return;
    for (const auto& event : LiveEvents()) event->BannerAnalytics().ResetSessionFlag();
}

std::unique_ptr<events::CommonEventStartConditions> PostcardController::GetConditions(
    const events::StartConditionsMap& map, uint32_t eventId) const {
    return events::CommonEventStartConditions::ForEvent(StartConditionsFactory(), map, Constants::Common::EventTypeId,
                                                        eventId, true);
}

uint8_t PostcardController::GetSegment() const {
    const events::SubControllerClient* client = Client();
    return client ? static_cast<uint8_t>(client->GetSegmentationParameter(Constants::Common::EventTypeId)) : 0;
}

void PostcardController::TerminateEvent(PostcardEvent& event) {
    // The processor drops its own reference: keep the event alive for the rest of this call.
    const std::shared_ptr<PostcardEvent> kept = KeepAlive(event);
    // Runs before the ownership test, so the event ends itself in both cases. With no shared owner
    // found, just the record and packages are cleaned up and there is nothing to move or keep
    // alive.
    event.DoTerminate();
    if (!kept) {
        TerminateEvent(event.MetaData());
        return;
    }
    _processor->MoveToFullyFinished(kept);
    // The termination runs inside the event's own calls: it lives on until the frame's queue has run.
    core::MainThreadDispatcher::EnqueueStatic({this, [kept] {}});
}

void PostcardController::TerminateEvent(const PostcardEventMetaData& meta) {
    // The argument may refer to the very record being terminated; the copy keeps the package lists
    // readable for the removal that follows.
    const PostcardEventMetaData copy = meta;
    _commonData->TerminateEvent(copy);
    if (events::SubControllerPackages* packages = Packages()) {
        packages->RemoveEventPackages(copy.packagesData.current, copy.packagesData.update);
    }
}

void PostcardController::TerminateEvents() {
    // The records are terminated even when there is no package cache; just the removal of the
    // files is skipped then.
    const std::vector<events::MasterConfigEventPackage> packages = _commonData->TerminateEvents();
    events::SubControllerPackages* cache = Packages();
    if (!cache) return;
    for (const events::MasterConfigEventPackage& package : packages) cache->RemovePackage(&package);
}

std::pair<NextLevelRequestStatus, std::vector<events::EventPlayRequest>> PostcardController::GetNextLevels(
    uint32_t eventId, uint32_t limit) {
    PostcardEvent* event = GetEvent(eventId);
    // An unknown id is answered as a finished event with no levels, so the caller needs no
    // separate case for it.
    if (!event) return {NextLevelRequestStatus::EventFinished, {}};
    return event->GetNextLevels(limit);
}

std::vector<PostcardCurrentEventSyncData> PostcardController::GetCurrentEventsData() {
    std::vector<PostcardCurrentEventSyncData> list;
    for (const auto& event : _processor->Events()) {
        // Idle events have nothing to sync yet, so they are left out of what is sent.
        if (event->GeneralState() == PostcardGeneralState::Idle) continue;
        PostcardCurrentEventSyncData& entry = list.emplace_back();
        event->MetaData().FillSyncData(entry);
        event->Progress().FillSyncData(entry);
    }
    return list;
}

// Taken by value because live matches are erased from it. With 3, 5 and 8 finished and 5 live, 5
// is terminated here and 3 and 8 go on to the common data.
void PostcardController::ApplyFinishedEventsData(std::vector<PostcardEventMetaBase> finished) {
    if (finished.empty()) return;
    std::vector<std::shared_ptr<PostcardEvent>> remembered;
    for (const auto& event : LiveEvents()) {
        const auto found = std::ranges::find(finished, event->EventId(), &PostcardEventMetaBase::eventId);
        if (found == finished.end()) continue;
        // Collected first and ended in a second loop, since terminating moves events out of the
        // processor while the live ones are being walked. The shared pointers keep them valid
        // until then.
        remembered.push_back(event);
        finished.erase(found);
    }
    std::vector<uint32_t> synced;
    for (const auto& event : remembered) {
        const uint32_t id = event->EventId();
        TerminateEvent(*event);
        _commonData->SetFinishedEventFlag(id);
        if (_parts.banner) _parts.banner->RequestHideBanner(id);
        synced.push_back(id);
    }
    // Just the ids it returns join the report, after those of the events ended above.
    const std::vector<uint32_t> added = _commonData->ApplyFinishedEventsData(finished);
    synced.insert(synced.end(), added.begin(), added.end());
    _commonData->SaveFinished();
    PostcardAnalytics::OnSyncFinished(synced);
}

void PostcardController::ApplyCurrentEventsData(const std::vector<PostcardCurrentEventSyncData>& current,
                                                std::string& error) {
    if (current.empty()) return;
    for (const PostcardCurrentEventSyncData& entry : current) {
        // A finished mark on this device wins: a current entry from elsewhere does not bring the
        // event back.
        if (_commonData->IsInFinished(entry.eventId)) continue;
        if (PostcardEvent* event = GetEvent(entry.eventId)) {
            try {
                // A live event merges the entry itself, so its record must not be overwritten by
                // the code below; the continue sees to that, also after an exception.
                event->HotApplySyncData(entry);
            } catch (const std::exception& exception) {
                // One bad entry must not keep the others from the merge. There is no stack trace to follow the
                // message, so its place in the text stays empty.
                PostcardAnalytics::HandleSyncException(exception, false, events::ExceptionReason::invalid_value);
                error += fmt::format("[{}] HotApplySyncData exception: {} ", entry.eventId, exception.what());
            }
            continue;
        }
        PostcardEventMetaData meta;
        meta.eventId = entry.eventId;
        meta.segment = entry.segment;
        meta.generalState = entry.generalState;
        meta.startDate = entry.startDate;
        meta.duration = entry.duration;
        // The synced flags are kept and one is added, so an event that came from another device
        // can be recognised later.
        meta.flags = entry.flags | PostcardEventFlags::AppearedFromSync;
        meta.finishReason = entry.finishReason;
        // meta is moved from here on, so the lines below read entry. The metadata is saved before
        // the progress record is filled.
        _commonData->AddEventToCached(std::move(meta));
        _commonData->SaveCommon();
        PostcardEventDataProvider& provider = _storage->Event(entry.eventId);
        PostcardEventData& record = provider.Record();
        record.progressData.isCompleted = entry.isCompleted;
        record.progressData.levelsProgress = entry.levelsProgress;
        record.progressData.currentStageIndex = entry.currentStageIndex;
        record.progressData.hasUnwatchedStep = entry.hasUnwatchedStep;
        // An event that is not live here yet keeps the keys and the mode it has on the other device.
        record.progressData.currency = entry.currency;
        record.levelsMode = entry.levelsMode;
        provider.Save();
        // Counts just levels in the Complete state: with three Complete out of nine, level_num is
        // reported as 3.
        const auto complete =
            std::ranges::count(entry.levelsProgress, PostcardLevelState::Complete, &PostcardLevelProgressData::state);
        // The three zeros are the values before the merge: the event had no live progress here to
        // compare with.
        PostcardAnalytics::OnSyncCurrent(entry.eventId, entry.generalState, static_cast<uint32_t>(complete),
                                         entry.currentStageIndex, entry.segment, 0, 0, 0);
    }
}

}  // namespace veltrix::postcard
