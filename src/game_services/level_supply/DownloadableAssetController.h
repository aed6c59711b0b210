#pragma once

#include <functional>

#include "engine/scene/Outcome.h"
#include "levels/pack/LevelsAssetValidator.h"

namespace veltrix::net {
class ResourcesProvider;
}

namespace veltrix::game_services {

/// Keeps the newest valid copy of one level file in local storage, from the shipped files and the asset service.
class DownloadableAssetController final : public Object {
public:
    struct Callbacks {
        /// A valid file lies at the path; the flag tells whether it was just copied there.
        Callback<bool, const std::string&> updated;
        /// With the resource's name, after a download was taken.
        Callback<const std::string&> downloadedAndCopied;
    };

    /// Gives the local file's name for an asset's.
    using FileNameGetter = std::function<std::string(const std::string&)>;

    DownloadableAssetController(std::string defaultResourceName,
                                std::unique_ptr<levels::ILevelsAssetValidator> validator, FileNameGetter fileNameGetter,
                                net::ResourcesProvider* resourcesProvider);

    /// Hands over each valid file as it turns up. `serverDelivered` is set if the asset service gave a valid one.
    Routine LoadAsset(std::string resourceName, Callbacks callbacks, bool checkServer,
                      Outcome<bool> serverDelivered = {});

    /// Drops the resource from the asset service's cache, so that it is downloaded again.
    void InvalidateResource(const std::string& resourceName);
    /// The same, only for a named resource that the server may be asked about.
    void InvalidateResource(const std::string& resourceName, bool isServerConsulted);
    /// The file to hand over again when nothing better turns up in this load.
    void MarkValidFile(const std::string& path);

private:
    /// Leaves the version of the best local copy in `version`, which belongs to the awaiting routine.
    Routine LoadLocalCopy(std::string fileName, levels::PackVersion* version);
    Routine CheckServerAssetUpdates(std::string resourceName, levels::PackVersion localVersion, Outcome<bool> result);
    Routine OnServerAnswer(std::string resourceName, levels::PackVersion localVersion, std::string downloadedPath,
                           Outcome<bool> result);
    Routine CopyAssetFromKgasToLocal(std::string resourceName, std::string downloadedPath);
    void CheckAnyResourceValid(const std::string& resourceName);
    Outcome<levels::PackValidityData> Validate(const std::string& path) const;
    void HandOver(bool isCopied, const std::string& path);

    std::string _defaultResourceName;
    std::unique_ptr<levels::ILevelsAssetValidator> _validator;
    FileNameGetter _fileNameGetter;
    Ref<net::ResourcesProvider> _resourcesProvider;
    Callbacks _callbacks;
    bool _isDownloading = false;
    /// Set once a valid file is found or written in this load: holding a path is what `_isAnyValidFileExists` would
    /// say.
    std::optional<std::string> _lastValidLocalPath;
};

}  // namespace veltrix::game_services
