/*
 * Fetches, checks, stores and announces the master configuration. At reading, the cached file is
 * compared with the checksum in the core data, so SetCoreData has to come before
 * ReadCachedMasterConfig for that test to take place. Answers from the network arrive in
 * OnMasterConfigReceived, which updates the current value, saves the raw bytes and then raises the
 * event. The core data holds the tag, checksum and pruned ids, the controller holds the decoded
 * value with its own checksum, and a tag is offered for a request only while the two checksums
 * agree.
 */
#include "liveops/events/SubControllerMasterConfig.h"

#include "core/files/File.h"
#include "core/hashing/CrcCalculator.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/EventsCoreSerializer.h"
#include "liveops/events/packages/PathFilesUtils.h"
#include "storage/LocalStorage.h"

namespace veltrix::events {

namespace {

constexpr std::string_view kSource = "master_config";

}  // namespace

std::unique_ptr<EventsCoreDataController> EventsCoreDataController::CreateController(storage::LocalStorage& storage) {
    return storage.CreateDataWrapper<EventsCoreDataController>(PathFilesUtils::GetRootDirectorySyncable(),
                                                               std::string(kFileName));
}

bool EventsCoreDataController::IsPruned(uint32_t typeId) {
    return (std::ranges::find(Data().prunedTypeIds, typeId) != Data().prunedTypeIds.end());
}

void EventsCoreDataController::ClearPrunedTypeIds() {
    if (Data().prunedTypeIds.empty()) return;
    Data().prunedTypeIds.clear();
    Write();
}

void EventsCoreDataController::MarkClearConfigRequested(const std::vector<uint32_t>& typeIds) {
    if (typeIds.empty()) return;
    // Dropping the tag makes TryGetRequestEtag give none, so that a full configuration can come,
    // and its arrival clears the pruned ids. The dropped tag is a change in itself: a call with
    // ids that are all pruned already still writes if a tag was set.
    bool changed = !Data().etag.empty();
    Data().etag.clear();
    for (const uint32_t id : typeIds) {
        // This also catches repeats within the argument: for {5, 5} the second 5 finds the one
        // just added.
        if (IsPruned(id)) continue;
        Data().prunedTypeIds.push_back(id);
        changed = true;
    }
    if (changed) Write();
}

void EventsCoreDataController::SetMasterConfigCacheState(const std::string& etag, uint32_t checksum) {
    if (Data().etag == etag && Data().masterConfigHash == checksum) return;
    // Both fields are set before the single write, so the stored tag and checksum describe the
    // same bytes.
    Data().etag = etag;
    Data().masterConfigHash = checksum;
    Write();
}

void EventsCoreDataController::ClearMasterConfigCacheState() {
    // An empty tag with a zero hash is the cleared state, so clearing twice writes once.
    if (Data().etag.empty() && Data().masterConfigHash == 0) return;
    Data().etag.clear();
    Data().masterConfigHash = 0;
    Write();
}

void SubControllerMasterConfig::Initialize(platform::IQuilAppController& appController) {
    appController.SessionStateChanged.Subscribe(this, &SubControllerMasterConfig::OnSessionStateChanged);
}

void SubControllerMasterConfig::OnSessionStateChanged(platform::QuilSessionState state) {
    if (state == platform::QuilSessionState::started) RequestMasterConfig();
}

void SubControllerMasterConfig::RequestMasterConfig() {
    _controller.Network().RequestMasterConfig({this, &SubControllerMasterConfig::OnMasterConfigReceived});
}

void SubControllerMasterConfig::RequestCachedMasterConfig() {
    if (!_current || !MasterConfigReceived.HasSubscribers()) return;
    // A standard exception that comes out of the raise is reported and goes no further, so the
    // caller carries on.
    try {
        MasterConfigReceived.Raise(*_current, true, false);
    } catch (const std::exception& exception) {
        EventsCoreAnalytics::GameHandledExceptionInternal(kSource, ExceptionReason::invalid_value, "cached_config",
                                                          exception.what());
    }
}

// Fills `bytes` beside the decoded value, because the caller takes the checksum over the raw file
// and not over the decoded configuration.
std::optional<MasterConfig> SubControllerMasterConfig::ReadCachedCopy(Bytes& bytes) const {
    const std::string path = std::string(kFileName);
    // A missing file gives none without a report, while one that cannot be read, is empty or
    // cannot be parsed is reported.
    if (!PathFilesUtils::IsFileExistsDownloadable(path)) return std::nullopt;
    std::string error;
    if (!PathFilesUtils::TryGetFileBytesDownloadable(path, bytes, error)) {
        EventsCoreAnalytics::GameHandledExceptionInternal(kSource, ExceptionReason::read_exception, "cached_config",
                                                          error);
        return std::nullopt;
    }
    if (bytes.empty()) {
        EventsCoreAnalytics::GameHandledExceptionInternal(kSource, ExceptionReason::no_data, "cached_config",
                                                          "file bytes are null");
        return std::nullopt;
    }
    std::optional<MasterConfig> config = TryDeserialize<MasterConfig>(bytes, error);
    if (!config) {
        EventsCoreAnalytics::GameHandledExceptionInternal(kSource, ExceptionReason::parse_error, "cached_config",
                                                          error);
    }
    return config;
}

void SubControllerMasterConfig::ReadCachedMasterConfig() {
    Bytes bytes;
    std::optional<MasterConfig> config = ReadCachedCopy(bytes);
    // The tag has to go when there is no usable copy, or a 304 could refer to a configuration that
    // is not there.
    if (!config) return DropCoreDataCacheState();
    const uint32_t crc = core::CrcCalculator::GetCrc(bytes);
    // A different checksum means that the file and the stored tag do not belong together, as when
    // the app stops after the file is saved but before the core data is. File, value and state are
    // then all dropped.
    if (_coreData && _coreData->MasterConfigHash() != crc) return RemoveCachedMasterConfig();
    _current = std::move(config);
    _checksum = crc;
}

void SubControllerMasterConfig::RemoveCachedMasterConfig() {
    std::string error;
    // The result is not needed: with core data set, a file that stays behind is turned down at the
    // next read, since the stored hash becomes 0, unless its CRC is 0 as well.
    PathFilesUtils::TryRemoveFileDownloadable(std::string(kFileName), error);
    _current.reset();
    _checksum = 0;
    DropCoreDataCacheState();
}

void SubControllerMasterConfig::DropCoreDataCacheState() {
    if (!_coreData) return;
    // The pruned ids go along with the tag and checksum, so the types they held back are served by
    // the next configuration that is raised.
    _coreData->ClearPrunedTypeIds();
    _coreData->ClearMasterConfigCacheState();
}

std::optional<std::string> SubControllerMasterConfig::TryGetRequestEtag() const {
    // A tag is given only when it describes the configuration in memory. After a failed save or
    // MarkClearConfigRequested the stored tag is empty, so none is given.
    if (!_current || !_coreData || _coreData->Etag().empty() || _coreData->MasterConfigHash() != _checksum) {
        return std::nullopt;
    }
    return _coreData->Etag();
}

void SubControllerMasterConfig::OnMasterConfigReceived(bool success, const Bytes& bytes, const std::string& reason,
                                                       const std::string& message, const std::string& url,
                                                       int64_t responseCode, const std::string& etag) {
    // HTTP 304 carries no body, so it is handled before the success test and the parsing, neither
    // of which applies to it.
    if (responseCode == 304) return OnMasterConfigNotModified();
    // An answer other than 304 ends the retry, so a later 304 without a configuration may ask once
    // more.
    _isRetryingWithoutEtag = false;
    if (!success) {
        EventsCoreAnalytics::DownloadError("config", reason, message, url);
        return;
    }
    std::string error;
    std::optional<MasterConfig> config = TryDeserialize<MasterConfig>(bytes, error);
    if (!config) {
        EventsCoreAnalytics::GameHandledExceptionInternal(url, ExceptionReason::parse_error, "config",
                                                          "response code: " + message + ". parse exception: " + error);
        return;
    }
    // A decoded configuration is a value whose events all have their meta, so there is no missing part to refuse.
    if (!config->success) {
        // A body that decodes well can still carry a refusal by the server. Returning here leaves
        // the current value, its file and the pruned ids as they were.
        EventsCoreAnalytics::DownloadError("config", "Backend", ServerErrorsText(config->errors), url);
        return;
    }
    // This has to come before the raise, because the events processor asks IsPruned while it
    // handles the event and would pass over the types that waited for this configuration.
    if (_coreData) _coreData->ClearPrunedTypeIds();
    if (_current && MasterConfigExt::IsEquals(&*_current, &*config)) {
        // Equal content can still come with other bytes or a new tag, so both are saved although
        // the current value stays and the event says unchanged.
        SaveBytesAndCacheState(bytes, etag);
        MasterConfigReceived.Raise(*_current, false, false);
        return;
    }
    _current = std::move(config);
    // Saving before the raise lets subscribers find a checksum that matches the new configuration.
    SaveBytesAndCacheState(bytes, etag);
    MasterConfigReceived.Raise(*_current, false, true);
}

void SubControllerMasterConfig::OnMasterConfigNotModified() {
    if (_current) {
        _isRetryingWithoutEtag = false;
        MasterConfigReceived.Raise(*_current, false, false);
        return;
    }
    EventsCoreAnalytics::GameHandledExceptionInternal(kSource, ExceptionReason::no_data, "config",
                                                      "not modified without cached config");
    // The tag is dropped before the repeated request, so that it can go out without one. On the
    // first such 304 the exchange gives false and the request is repeated; on a second it gives
    // true and the method stops. The flag then stays set until another kind of answer comes or a
    // 304 finds a configuration.
    DropCoreDataCacheState();
    // A server that answers 304 to a request without a tag would otherwise be asked for ever.
    if (std::exchange(_isRetryingWithoutEtag, true)) return;
    RequestMasterConfig();
}

void SubControllerMasterConfig::SaveBytesAndCacheState(const Bytes& bytes, const std::string& etag) {
    // The checksum follows the configuration in memory, so it is set even when the write below
    // fails.
    _checksum = core::CrcCalculator::GetCrc(bytes);
    std::string error;
    const bool written = PathFilesUtils::TrySaveFileDownloadable(std::string(kFileName), bytes, error);
    if (!written) {
        EventsCoreAnalytics::GameHandledExceptionInternal(kSource, ExceptionReason::write_exception, "config", error);
    }
    if (!_coreData) return;
    if (written) {
        _coreData->SetMasterConfigCacheState(etag, _checksum);
    } else {
        // The file cannot be relied on to hold these bytes, so the state is cleared and
        // TryGetRequestEtag gives no tag until a later save succeeds.
        _coreData->ClearMasterConfigCacheState();
    }
}

}  // namespace veltrix::events
