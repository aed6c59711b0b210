#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

namespace veltrix::net {

/// One target of the ping.
class KNetworkPingIpItem final : public Object {
public:
    /// The reply time in milliseconds, or the wait limit on a miss, and whether the target answered.
    using Report = Callback<int, bool>;

    KNetworkPingIpItem(std::string ip, int responseWaitLimit, float responseCheckRate);
    ~KNetworkPingIpItem() override { AbortPing(); }

    /// Reports in a later frame, in place of any ping that is still running.
    void Ping(Report report);
    void AbortPing() { _pingRoutine.Stop(); }

private:
    Routine IePing(Report report);

    std::string _ip;
    int _responseWaitLimit;
    float _responseCheckRate;
    RoutineHandle _pingRoutine;
};

}  // namespace veltrix::net
