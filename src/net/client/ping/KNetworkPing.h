#pragma once

#include <list>

#include "engine/base/Event.h"
#include "net/client/ping/KNetworkPingIpItem.h"
#include "net/client/ping/KNetworkPingSettings.h"

namespace veltrix::net {

/// Tells whether any of a few well-known addresses answers right now.
class KNetworkPing : public Object {
public:
    /// Settings that are not valid leave the ping skipped.
    void Initialize(KNetworkPingSettings settings);

    /// A skipped ping answers true at once, so that it never blocks a request.
    void Ping(Callback<bool> callback);
    /// Removing the last one aborts the cycle.
    void RemovePingCallback(const Callback<bool>& callback);
    void AbortPing();

    virtual bool IsPingLogicEnabled() const { return true; }
    bool IsPingLogicSkipped() const { return !IsPingLogicEnabled() || _targets.empty(); }

private:
    void ResolveHost();
    void Connect(std::vector<std::string> ips);
    void OnTargetReported(int milliseconds, bool isAnswered);

    KNetworkPingSettings _settings;
    int _connectionAttempt = 0;
    std::list<KNetworkPingIpItem> _targets;
    /// Of the running cycle; 0 between cycles.
    size_t _silentTargets = 0;
    Event<bool> _pingCallbacks;
};

}  // namespace veltrix::net
