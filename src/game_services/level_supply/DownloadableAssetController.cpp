/*
 * Finds a usable level file in up to three steps: the local copy, the shipped copy if it is newer
 * or the local one is invalid, and then the asset service. `LoadAsset` drives the steps and falls
 * back to the default resource when the first two give nothing. Every candidate passes the
 * validator before it is handed over, and the `updated` callback may run several times in one
 * load, each time with the file to use from then on. The callbacks, the last valid path and the
 * download flag are members, because a server answer can arrive after the load that asked for it
 * has ended.
 */
#include "game_services/level_supply/DownloadableAssetController.h"

#include <fmt/format.h>

#include "core/files/File.h"
#include "core/files/SafePath.h"
#include "game_services/level_supply/DataPathStorage.h"
#include "game_services/level_supply/FileUtility.h"
#include "net/asset_service/ResourcesProvider.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_services {

namespace {

using enum platform::HandledExceptionReason;

constexpr double kServerTimeoutSeconds = 30;

void Report(platform::HandledExceptionReason reason, std::string_view target, std::string_view message) {
    platform::ErrorAnalytics::SendHandledException("DownloadableAssetController", reason, target, message);
}

// The atomic write is the file utilities' one, shared with the committed sequence. It makes the folder for every copy,
// not only the shipped one, so a download is not lost where no shipped copy made the folder first.
Routine CopyFile(std::string from, std::string to) {
    // The whole source is in memory before the target is touched, so a failed read leaves the
    // existing target as it was.
    Bytes bytes;
    co_await FileUtility::ReadAllBytesAsync(from, &bytes);
    co_await FileUtility::WriteAllBytesAsync(to, std::move(bytes));
}

}  // namespace

DownloadableAssetController::DownloadableAssetController(std::string defaultResourceName,
                                                         std::unique_ptr<levels::ILevelsAssetValidator> validator,
                                                         FileNameGetter fileNameGetter,
                                                         net::ResourcesProvider* resourcesProvider)
    : _defaultResourceName(std::move(defaultResourceName)),
      _validator(std::move(validator)),
      _fileNameGetter(std::move(fileNameGetter)),
      _resourcesProvider(resourcesProvider) {}

Routine DownloadableAssetController::LoadAsset(std::string resourceName, Callbacks callbacks, bool checkServer,
                                               Outcome<bool> serverDelivered) {
    // The name comes from the remote configuration, and is about to become a path.
    if (!core::SafePath::IsSafeName(_fileNameGetter(resourceName))) {
        Report(invalid_value, _fileNameGetter(resourceName), core::UnsafePathException(resourceName).what());
        resourceName = _defaultResourceName;
    }
    _callbacks = callbacks;
    // A path from an earlier load must not pass for a find of this one: the default fallback and
    // `CheckAnyResourceValid` both go by it.
    _lastValidLocalPath.reset();

    try {
        levels::PackVersion localVersion;
        co_await LoadLocalCopy(_fileNameGetter(resourceName), &localVersion);
        if (!_lastValidLocalPath && !_defaultResourceName.empty() && resourceName != _defaultResourceName) {
            // The nested load skips the server and gets an outcome of its own, so it cannot answer
            // `serverDelivered` for the outer one. It resets the last valid path, which is empty
            // here anyway.
            co_await LoadAsset(_defaultResourceName, callbacks, false);
        }
        // `_isDownloading` can still be set by an earlier load whose request timed out; no second
        // request is started until that one is answered.
        if (checkServer && !resourceName.empty() && !_isDownloading && _resourcesProvider) {
            co_await CheckServerAssetUpdates(resourceName, localVersion, serverDelivered);
        }
    } catch (const std::exception& failure) {
        Report(invalid_value, _fileNameGetter(resourceName), failure.what());
    }
    // Also reached when no server check ran or a failure was caught above, so whoever awaits the
    // outcome is not left waiting.
    serverDelivered.Set(false);
}

Routine DownloadableAssetController::LoadLocalCopy(std::string fileName, levels::PackVersion* version) {
    const std::string localPath = DataPathStorage::GetLocalAssetsPath(fileName);
    const auto local = Validate(localPath);
    co_await local.Arrival();
    // Handed over before the shipped file is even validated, so there are levels to use early; a
    // newer shipped file follows with a second call.
    if (local->isValid) HandOver(false, localPath);
    *version = local->version;

    const std::string builtInPath = DataPathStorage::GetStreamingAssetPath(fileName);
    const auto builtIn = Validate(builtInPath);
    co_await builtIn.Arrival();
    // The shipped file must be strictly newer to replace a valid local one: equal versions keep
    // the local copy. An invalid local file is replaced whatever its version says.
    if (!builtIn->isValid || (local->isValid && local->version >= builtIn->version)) co_return;

    try {
        co_await CopyFile(builtInPath, localPath);
    } catch (const std::exception&) {
        // With a full disk the game still has levels: the shipped file serves where it lies.
        HandOver(false, builtInPath);
        // Passed on so that `LoadAsset` reports it; its remaining steps, the server check among
        // them, are skipped for this load.
        throw;
    }
    HandOver(true, localPath);
    *version = builtIn->version;
}

Routine DownloadableAssetController::CheckServerAssetUpdates(std::string resourceName, levels::PackVersion localVersion,
                                                             Outcome<bool> result) {
    // After the time-out the request stays outstanding, and a late answer is still taken.
    _isDownloading = true;
    const RoutineHandle timer = CallAfterRealSeconds(kServerTimeoutSeconds, {this, [result] { result.Set(false); }});
    // Captures copies, since after a time-out this routine may have finished, with its parameters
    // gone, by the time the answer comes.
    const auto onAnswer = [=, this](const std::string& downloadedPath) {
        _isDownloading = false;
        StartRoutine(this, OnServerAnswer(resourceName, localVersion, downloadedPath, result));
    };
    const auto onFailure = [=, this] {
        _isDownloading = false;
        CheckAnyResourceValid(resourceName);
        result.Set(false);
    };
    _resourcesProvider->GetResourcePathAsync(resourceName, {this, onAnswer}, {this, onFailure});
    // Woken by whichever comes first: the processed answer, the failure or the timer.
    co_await result.Arrival();
    timer.Stop();
}

Routine DownloadableAssetController::OnServerAnswer(std::string resourceName, levels::PackVersion localVersion,
                                                    std::string downloadedPath, Outcome<bool> result) {
    const auto downloaded = Validate(downloadedPath);
    co_await downloaded.Arrival();
    if (!downloaded->isValid) {
        InvalidateResource(resourceName);
        CheckAnyResourceValid(resourceName);
    } else if (downloaded->version > localVersion) {
        co_await CopyAssetFromKgasToLocal(resourceName, downloadedPath);
    }
    // Set last, so that a load still waiting resumes only after the new file was copied and handed
    // over. It tells validity, not novelty: a valid download of the version already held gives
    // true without a copy.
    result.Set(downloaded->isValid);
}

Routine DownloadableAssetController::CopyAssetFromKgasToLocal(std::string resourceName, std::string downloadedPath) {
    const std::string fileName = _fileNameGetter(resourceName);
    if (!core::File::Exists(downloadedPath)) {
        Report(no_file, fileName, "[Assets Controller] File " + fileName + " reported as downloaded but not exist");
        co_return;
    }
    const std::string localPath = DataPathStorage::GetLocalAssetsPath(fileName);
    try {
        co_await CopyFile(downloadedPath, localPath);
    } catch (const std::exception& failure) {
        // Reported here and not rethrown, so `OnServerAnswer` still goes on to set its result.
        Report(download_error, fileName, failure.what());
        co_return;
    }
    HandOver(true, localPath);
    // Comes after `updated`, so the receiver already has the new path when it learns which
    // resource was downloaded.
    _callbacks.downloadedAndCopied(resourceName);
}

void DownloadableAssetController::InvalidateResource(const std::string& resourceName) {
    if (_resourcesProvider) _resourcesProvider->InvalidateResource(resourceName);
}

void DownloadableAssetController::InvalidateResource(const std::string& resourceName, bool isServerConsulted) {
    if (isServerConsulted && !resourceName.empty()) InvalidateResource(resourceName);
}

void DownloadableAssetController::MarkValidFile(const std::string& path) {
    _lastValidLocalPath = path;
}

void DownloadableAssetController::CheckAnyResourceValid(const std::string& resourceName) {
    // Passes a copy because `HandOver` takes a reference and writes to this very member, which a
    // new load would also reset.
    if (_lastValidLocalPath) return HandOver(false, std::string(*_lastValidLocalPath));
    const std::string ending = resourceName == _defaultResourceName
                                   ? "!!!"
                                   : fmt::format(", and the default resource {} did not help.", _defaultResourceName);
    Report(no_file, resourceName,
           fmt::format("[Assets Controller] No any valid file {} with valid content found{}", resourceName, ending));
}

Outcome<levels::PackValidityData> DownloadableAssetController::Validate(const std::string& path) const {
    const Outcome<levels::PackValidityData> validity;
    // One outcome per call, returned at once; the caller awaits its arrival before reading the
    // validity.
    _validator->Validate(path, validity.Setter());
    return validity;
}

void DownloadableAssetController::HandOver(bool isCopied, const std::string& path) {
    MarkValidFile(path);
    _callbacks.updated(isCopied, path);
}

}  // namespace veltrix::game_services
