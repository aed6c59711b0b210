#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/EventsRecords.h"
#include "platform/app/IQuilAppController.h"
#include "storage/LazyDataWrapper.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::events {

class EventsController;

/// The framework's small stored state: the ETag and checksum of the cached master configuration, and the event types
/// whose events wait for a fresh one. Every change is written at once.
class EventsCoreDataController final : public storage::LazyDataWrapper<EventsCoreData> {
public:
    static constexpr std::string_view kFileName = "core_data";

    static std::unique_ptr<EventsCoreDataController> CreateController(storage::LocalStorage& storage);

    const std::string& Etag() { return Data().etag; }
    uint32_t MasterConfigHash() { return Data().masterConfigHash; }
    bool IsPruned(uint32_t typeId);
    void ClearPrunedTypeIds();
    void MarkClearConfigRequested(const std::vector<uint32_t>& typeIds);
    void SetMasterConfigCacheState(const std::string& etag, uint32_t checksum);
    void ClearMasterConfigCacheState();
};

/// (configuration, is from the cache, has changed).
using MasterConfigReceivedEvent = Event<const MasterConfig&, bool, bool>;

/// Keeps the current master configuration and its cached bytes, asks for a fresh one at start and at each new session,
/// and raises `MasterConfigReceived` for the events processor.
class SubControllerMasterConfig final : public Object {
public:
    static constexpr std::string_view kFileName = "master_config";

    explicit SubControllerMasterConfig(EventsController& controller) : _controller(controller) {}

    void Initialize(platform::IQuilAppController& appController);
    void SetCoreData(EventsCoreDataController* coreData) { _coreData = coreData; }

    void RequestMasterConfig();
    void RequestCachedMasterConfig();
    void ReadCachedMasterConfig();
    void RemoveCachedMasterConfig();
    void DropCoreDataCacheState();
    std::optional<std::string> TryGetRequestEtag() const;

    void OnMasterConfigReceived(bool success, const Bytes& bytes, const std::string& reason, const std::string& message,
                                const std::string& url, int64_t responseCode, const std::string& etag);

    const MasterConfig* CurrentMasterConfig() const { return _current ? &*_current : nullptr; }
    uint32_t CurrentChecksum() const { return _checksum; }

    MasterConfigReceivedEvent MasterConfigReceived;

private:
    void OnSessionStateChanged(platform::QuilSessionState state);
    void OnMasterConfigNotModified();
    void SaveBytesAndCacheState(const Bytes& bytes, const std::string& etag);
    std::optional<MasterConfig> ReadCachedCopy(Bytes& bytes) const;

    EventsController& _controller;
    EventsCoreDataController* _coreData = nullptr;
    std::optional<MasterConfig> _current;
    uint32_t _checksum = 0;
    /// A 304 that finds no configuration asks once more, not for ever.
    bool _isRetryingWithoutEtag = false;
};

}  // namespace veltrix::events
