#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "net/asset_service/KGASServerLink.h"
#include "net/asset_service/RequestResourceModel.h"

namespace veltrix::core {
class IJsonProvider;
}

namespace veltrix::platform {
class IConfigController;
}

namespace veltrix::net {

class IRequestsHeadersProvider;
class KNetwork;

/// The game's one way to server-hosted files. It answers from its disk cache when it can, and then checks for a newer
/// copy in the background. A failed request is retried silently; a later success comes through `onRetrySuccess`.
/// Main thread only. Any callback may be empty, and may run before the call returns. Its routines, and those of its
/// parts, run on its `RequestHelper`, which survives scene loads and goes with the provider.
class ResourcesProvider final : public Object {
public:
    static constexpr int kDefaultRequestsQueueSize = 4;

    using BytesCallback = Callback<const Bytes&>;
    using PathCallback = Callback<const std::string&>;
    using BytesMapCallback = Callback<const ResourceBytesMap&>;
    using PathMapCallback = Callback<const ResourcePathMap&>;
    using IdsCallback = Callback<const ResourceIds&>;

    /// The network client must be initialised: the CDN list is asked for at once.
    /// `jsonProvider` reads an older cache while this is made.
    ResourcesProvider(platform::IConfigController& configController, KGASServerLink serverLink,
                      const core::IJsonProvider& jsonProvider,
                      std::shared_ptr<IRequestsHeadersProvider> requestsHeadersProvider, KNetwork& network,
                      int requestsQueueSize = kDefaultRequestsQueueSize);
    ~ResourcesProvider() override;

    bool IsResourceCached(const std::string& resourceId) const;

    /// The cached file's path; or none, and a download starts so that a later call finds it.
    std::optional<std::string> GetResourcePath(const std::string& resourceId);

    /// The path comes at once when the file is cached, and otherwise once it is on disk. `GetResourcePath` with
    /// callbacks is the same call.
    KGASRequestPtr GetResourcePath(const std::string& resourceId, PathCallback onSuccess, Action onFailed,
                                   PathCallback onRetrySuccess = {}, int priority = 0);
    KGASRequestPtr GetResourcePathAsync(const std::string& resourceId, PathCallback onSuccess, Action onFailed,
                                        PathCallback onRetrySuccess = {}, int priority = 0);
    KGASRequestPtr GetResourceAsBytesArray(const std::string& resourceId, BytesCallback onSuccess, Action onFailed,
                                           BytesCallback onRetrySuccess = {}, int priority = 0);

    /// For several resources `onSuccess` may run more than once, each time with all that have arrived so far.
    KGASRequestPtr GetResourcesPaths(const ResourceIds& resourcesId, PathMapCallback onSuccess, IdsCallback onFailed,
                                     PathMapCallback onRetrySuccess = {}, int priority = 0);
    KGASRequestPtr GetResourcesPathsAsync(const ResourceIds& resourcesId, PathMapCallback onSuccess,
                                          IdsCallback onFailed, PathMapCallback onRetrySuccess = {}, int priority = 0);
    KGASRequestPtr GetResourcesAsBytesArrays(const ResourceIds& resourcesId, BytesMapCallback onSuccess,
                                             IdsCallback onFailed, BytesMapCallback onRetrySuccess = {},
                                             int priority = 0);

    /// Deletes the cached copy, so that the next request downloads it again.
    void InvalidateResource(const std::string& resourceId);

    /// Ends when the file is on disk and not being written, or after five seconds.
    Routine WaitForResourceExists(std::string resourceId, Action onWaitEnded);

private:
    struct Parts;

    KGASRequestPtr GenerateResourceRequest();
    void OnCacheRead(RequestResourceModel model, ResourceBytesMap hits);
    /// Turns the reports of a download into reports of paths. With `onlyLatest` a report whose waits end after a
    /// fuller one has come stays silent, as that one reports its ids too; a retry's reports each speak.
    BytesMapCallback PathDelivery(PathMapCallback onFound, IdsCallback onMissing, bool onlyLatest);
    Routine DeliverPaths(ResourceIds ids, std::shared_ptr<size_t> latestCount, PathMapCallback onFound,
                         IdsCallback onMissing);
    /// Fire and forget: a later call finds the file.
    void RequestResource(const std::string& resourceId, int priority);
    void ScheduleUpdate(const ResourceIds& ids);
    void RequestUpdates();

    std::unique_ptr<Parts> _parts;
    ResourceIds _resourcesToUpdate;
    uint64_t _lastResourceRequestId = 0;
    RoutineHandle _updateRequestsRoutine;
};

}  // namespace veltrix::net
