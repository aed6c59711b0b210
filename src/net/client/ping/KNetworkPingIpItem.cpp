/*
 * Probes one address from a routine that looks at the connection at a fixed rate, until it answers
 * or the wait limit has passed.
 */
#include "net/client/ping/KNetworkPingIpItem.h"

#include "engine/scene/Time.h"
#include "net/client/ping/PlatformPing.h"

namespace veltrix::net {

KNetworkPingIpItem::KNetworkPingIpItem(std::string ip, int responseWaitLimit, float responseCheckRate)
    : _ip(std::move(ip)), _responseWaitLimit(responseWaitLimit), _responseCheckRate(responseCheckRate) {}

void KNetworkPingIpItem::Ping(Report report) {
    AbortPing();
    _pingRoutine = StartRoutine(this, IePing(std::move(report)));
}

Routine KNetworkPingIpItem::IePing(Report report) {
    PlatformPing ping(_ip);
    const double start = Time::RealNow();
    while (true) {
        co_await WaitSeconds(_responseCheckRate);
        const int elapsed = static_cast<int>((Time::RealNow() - start) * 1000);
        // Looked at before the limit, so a late answer still counts: with a limit of 5000, one
        // seen at 5010 reports 5010 and true.
        if (ping.IsAnswered()) co_return report(elapsed, true);
        if (elapsed > _responseWaitLimit) co_return report(_responseWaitLimit, false);
    }
}

}  // namespace veltrix::net
