/*
 * Runs ping cycles over targets that come from the given addresses or from a resolved host.
 * Callers that ask during a cycle join it. The first target to answer ends it with true; it ends
 * with false once the last one has missed.
 */
#include "net/client/ping/KNetworkPing.h"

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "net/client/ping/PlatformPing.h"

namespace veltrix::net {

void KNetworkPing::Initialize(KNetworkPingSettings settings) {
    _settings = std::move(settings);
    if (!_settings.IsValid()) {
        Log::Info("[Ping] PingSettings is not valid, setting: '" + _settings.GetLogString() + "'");
    } else if (_settings.ips.empty()) {
        ResolveHost();
    } else {
        Connect(_settings.ips);
    }
}

void KNetworkPing::Ping(Callback<bool> callback) {
    if (IsPingLogicSkipped()) return callback(true);
    _pingCallbacks.Subscribe(std::move(callback));
    // A cycle is already running, and its result will reach the callback just subscribed.
    if (_silentTargets > 0) return;
    _silentTargets = _targets.size();
    for (KNetworkPingIpItem& target : _targets) target.Ping({this, &KNetworkPing::OnTargetReported});
}

void KNetworkPing::RemovePingCallback(const Callback<bool>& callback) {
    _pingCallbacks.Unsubscribe(callback);
    if (!_pingCallbacks.HasSubscribers()) AbortPing();
}

void KNetworkPing::AbortPing() {
    _silentTargets = 0;
    _pingCallbacks.Clear();
    for (KNetworkPingIpItem& target : _targets) target.AbortPing();
}

void KNetworkPing::ResolveHost() {
    Workers::Compute<std::vector<std::string>>([host = _settings.Host()] { return PlatformPing::Resolve(host); },
                                               {this, &KNetworkPing::Connect});
}

void KNetworkPing::Connect(std::vector<std::string> ips) {
    for (std::string& ip : ips) {
        _targets.emplace_back(std::move(ip), _settings.responseWaitLimit, _settings.responseCheckRate);
    }
    if (!_targets.empty()) return;

    Log::Info("[Ping] no ips fo host: " + _settings.Host());
    ++_connectionAttempt;
    // With a limit of 3, the third empty result ends the retries; the targets stay empty, so pings
    // remain skipped.
    if (_settings.maxConnectionAttempts > 0 && _connectionAttempt >= _settings.maxConnectionAttempts) return;
    CallAfter(_settings.connectionAttemptsInterval, {this, &KNetworkPing::ResolveHost});
}

void KNetworkPing::OnTargetReported(int, bool isAnswered) {
    // With two targets, the first miss lowers the count to 1 and waits, and the second reports
    // false.
    if (!isAnswered && --_silentTargets > 0) return;
    // Copied because `AbortPing` clears the subscribers. Aborting before the raise lets a callback
    // that pings again start a new cycle.
    const Event<bool> callbacks = _pingCallbacks;
    AbortPing();
    callbacks.Raise(isAnswered);
}

}  // namespace veltrix::net
