#include "liveops/map/MapSimpleController.h"

#include <algorithm>

#include "core/runtime/MainThreadDispatcher.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "platform/config/IConfigController.h"

namespace veltrix::map {

namespace {

MapSimpleController*& InstanceSlot() {
    static MapSimpleController* instance = nullptr;
    return instance;
}

/// The same file on disk: one version of one package.
bool IsSamePackage(const events::MasterConfigEventPackage& a, const events::MasterConfigEventPackage& b) {
    return a.packageType == b.packageType && a.packageId == b.packageId && a.updatedAtUnix == b.updatedAtUnix;
}

/// Whether an event that the module still holds runs on the package, or waits for it as an update.
bool IsHeld(const std::vector<MapSimpleEventMetaData>& metas, const events::MasterConfigEventPackage& package) {
    return std::ranges::any_of(metas, [&](const MapSimpleEventMetaData& meta) {
        const auto same = [&](const events::MasterConfigEventPackage& each) { return IsSamePackage(each, package); };
        return std::ranges::any_of(meta.packagesData.current, same) ||
               std::ranges::any_of(meta.packagesData.update, same);
    });
}

}  // namespace

MapSimpleController::MapSimpleController(MapSimpleControllerInitializationData data, std::string opsRoot)
    : CommonEventTypeController(std::move(data), {Constants::Common::EventTypeId, Constants::Common::EventTypeName,
                                                  Constants::Common::Version, Constants::Path::ModuleDirectory}) {
    InstanceSlot() = this;
    _storage = std::make_unique<MapSimpleStorage>(*_data.localStorage, opsRoot);
    _commonData = std::make_unique<SubControllerCommonData>(*_storage);
    _processor = std::make_unique<SubControllerProcessor>(*this, _data.quilUtils);
    _themes = std::make_unique<events_ui::CommonEventThemesController>(Constants::Common::EventTypeId);
}

MapSimpleController::~MapSimpleController() {
    // The events go first: they reach the parts while they end.
    _processor.reset();
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

MapSimpleController* MapSimpleController::Instance() {
    return InstanceSlot();
}

bool MapSimpleController::CheckIsEnabled() const {
    return _data.configController &&
           IsSwitchedOn(*_data.configController, Constants::Config::EnableKey, _data.isEnabledByDefault);
}

bool MapSimpleController::OnInitialize() {
    const bool clearConfig = _commonData->Initialize();
    if (_parts.initialize) _parts.initialize(*this);
    _themes->Initialize(events_ui::SubControllerUi::Instance().Themes());
    TerminateEvents();
    return clearConfig;
}

void MapSimpleController::SetEvents(const std::vector<events::MasterConfigEvent>* events) {
    if (!IsEnabled()) return;
    _processor->SetEvents(events);
}

std::vector<uint32_t> MapSimpleController::GetCachedEvents() const {
    std::vector<uint32_t> ids;
    for (const auto& event : _processor->Events()) ids.push_back(event->EventId());
    for (const MapSimpleEventMetaData& meta : _commonData->GetCachedEvents()) {
        if (meta.HasFlag(MapSimpleEventFlags::AppearedFromSync) && std::ranges::find(ids, meta.eventId) == ids.end()) {
            ids.push_back(meta.eventId);
        }
    }
    return ids;
}

void MapSimpleController::OnSessionStateChanged(platform::QuilSessionState state) {
    // The framework tells of the session on the main thread, the one that changes the records: writing them here
    // cannot meet a change halfway.
    if (state == platform::QuilSessionState::may_stop || state == platform::QuilSessionState::stopped) {
        _storage->SaveAll();
        return;
    }
    if (!IsEnabled() || state != platform::QuilSessionState::started) return;
    for (const auto& event : LiveEvents()) event->BannerAnalytics().ResetSessionFlag();
}

uint8_t MapSimpleController::GetSegment() const {
    const events::SubControllerClient* client = Client();
    return client ? static_cast<uint8_t>(client->GetSegmentationParameter(Constants::Common::EventTypeId)) : 0;
}

void MapSimpleController::TerminateEvent(MapSimpleEvent& event) {
    // The processor drops its own reference: keep the event alive for the rest of this call.
    const std::shared_ptr<MapSimpleEvent> kept = KeepAlive(event);
    if (!kept) {
        TerminateEvent(event.MetaData());
    } else {
        _processor->MoveToFullyFinished(kept);
        // The termination runs inside the event's own calls: it lives on until the frame's queue has run.
        core::MainThreadDispatcher::EnqueueStatic({this, [kept] {}});
    }
    if (IMapSimpleUi* ui = Ui()) ui->TerminateWidget(event.WidgetId());
}

bool MapSimpleController::IsPackageHeld(const events::MasterConfigEventPackage& package) {
    return IsHeld(_commonData->GetCachedEvents(), package) || IsHeld(_commonData->GetPreRemovedEvents(), package);
}

void MapSimpleController::TerminateEvent(const MapSimpleEventMetaData& meta) {
    const MapSimpleEventMetaData copy = meta;
    _commonData->TerminateEvent(copy);
    events::SubControllerPackages* packages = Packages();
    if (!packages) return;
    // Events may share a package, such as their texts: one that another event still holds stays on disk.
    for (const events::MasterConfigEventPackage& package : copy.packagesData.current) {
        if (!IsPackageHeld(package)) packages->RemovePackage(&package);
    }
    for (const events::MasterConfigEventPackage& package : copy.packagesData.update) {
        if (!IsPackageHeld(package)) packages->RemovePackageUpdate(&package);
    }
}

void MapSimpleController::TerminateEvents() {
    const std::vector<events::MasterConfigEventPackage> packages = _commonData->TerminateEvents();
    events::SubControllerPackages* cache = Packages();
    if (!cache) return;
    for (const events::MasterConfigEventPackage& package : packages) {
        if (!IsPackageHeld(package)) cache->RemovePackage(&package);
    }
}

std::vector<MapSimpleCurrentEventSyncData> MapSimpleController::GetCurrentEventsData() {
    std::vector<MapSimpleCurrentEventSyncData> list;
    for (const auto& event : _processor->Events()) {
        MapSimpleCurrentEventSyncData& entry = list.emplace_back();
        event->MetaData().FillSyncData(entry);
        event->Progress().FillSyncData(entry);
    }
    return list;
}

}  // namespace veltrix::map
