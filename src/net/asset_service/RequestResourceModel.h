#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "net/asset_service/KGASRequest.h"

namespace veltrix::net {

using ResourceIds = std::vector<std::string>;
/// Both by resource id.
using ResourceBytesMap = std::map<std::string, Bytes>;
using ResourcePathMap = std::map<std::string, std::string>;

/// One request on its way through `ResourceRequests`.
/// A copy is a clone: the callbacks are shared and the ids copied, which nobody can tell from shared ids, since no
/// request changes its list after it is made; a retry sets a list of its own.
struct RequestResourceModel {
    ResourceIds resourcesId;
    /// For each resource that arrives, with all that have arrived so far.
    Callback<const ResourceBytesMap&> onSuccess;
    Callback<const ResourceIds&> onFailed;
    /// Like `onSuccess`, when a background retry got them.
    Callback<const ResourceBytesMap&> onRetrySuccess;
    /// False for update checks and other requests that nobody waits for.
    bool needCallCallbacks = false;
    /// A higher value is served first.
    int priority = 0;
    /// True for the attempts of a background retry.
    bool isSilent = false;
    /// May be null.
    KGASRequestPtr kgasRequest;
    /// The caller has these from the cache already: they are kept up to date, but not delivered again.
    std::set<std::string> deliveredIds;

    bool Awaits(const std::string& id) const { return needCallCallbacks && !deliveredIds.contains(id); }
};

}  // namespace veltrix::net
