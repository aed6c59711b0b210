/*
 * Answers time queries from the installed provider, or from the device's clock while there is
 * none. The provider, the warning flag and the relayed event share one state object kept by the
 * engine. Listeners subscribe to that event rather than to the provider, so they stay attached
 * when `Initialize` replaces it.
 */
#include "core/time/KServerTime.h"

#include <stdexcept>

#include "core/diagnostics/KLog.h"
#include "core/time/KTime.h"
#include "engine/scene/Engine.h"

namespace veltrix::core {

namespace {

struct ServerTimeState : Object {
    Ref<IServerTimeProvider> provider;
    bool fallbackLogged = false;
    Event<int64_t> updated;
};

ServerTimeState& State() {
    return Engine::State<ServerTimeState>();
}

}  // namespace

void KServerTime::Initialize(Ref<IServerTimeProvider> provider) {
    if (!provider) throw std::invalid_argument("provider");
    ServerTimeState& state = State();
    // Otherwise a replaced provider would go on raising updates here.
    if (state.provider) state.provider->ServerTimeUpdated().UnsubscribeAll(&state);
    state.provider = provider;
    provider->ServerTimeUpdated().Subscribe(&state, [&state](int64_t seconds) { state.updated.Raise(seconds); });
}

bool KServerTime::IsReliable() {
    return State().provider && State().provider->IsReliable();
}

DateTime KServerTime::UtcNow() {
    ServerTimeState& state = State();
    if (state.provider) return state.provider->UtcNow();
    // `exchange` returns the flag's earlier value, so only the first fallback logs.
    if (!std::exchange(state.fallbackLogged, true)) KDebug::LogW(kTag, "No provider: the device's clock stands in");
    return KTime::UtcNow();
}

DateTime KServerTime::Now() {
    return UtcNow().ToLocalTime();
}

Event<int64_t>& KServerTime::ServerTimeUpdated() {
    return State().updated;
}

}  // namespace veltrix::core
