#pragma once

#include "net/asset_service/AssetServiceLink.h"
#include "net/asset_service/RequestResourceModel.h"

namespace veltrix::net {

/// Repeats failed requests in the background, at most one series for each list of ids.
class SilentRetries final : public Object {
public:
    /// The link's retry delays are the seconds before each attempt, which `request` makes; the series run on its
    /// helper.
    SilentRetries(const AssetServiceLink& link, Callback<RequestResourceModel> request);

    /// Does nothing for a request that is itself such an attempt.
    void Start(const RequestResourceModel& model);
    void Stop(const ResourceIds& ids);

private:
    Routine SilentRequestingResource(RequestResourceModel model);

    const AssetServiceLink& _link;
    Callback<RequestResourceModel> _request;
    std::map<ResourceIds, RoutineHandle> _routines;
};

}  // namespace veltrix::net
