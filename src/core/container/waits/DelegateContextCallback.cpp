/*
 * Gathers one service per type and passes them on together. Each type has its own
 * `ContextCallback`, which fills the slot of the same index in `_arguments`; an empty slot means a
 * pending type. `TryInvoke` runs after each arrival and fires when no slot is empty.
 */
#include "core/container/waits/DelegateContextCallback.h"

namespace veltrix::core {

DelegateContextCallback::DelegateContextCallback(IContext& context, std::vector<TypeKey> types, Handler handler,
                                                 bool onlyBind)
    : _types(std::move(types)), _handler(std::move(handler)), _arguments(_types.size()) {
    for (size_t index = 0; index < _types.size(); ++index) {
        // The captured index keeps the arguments in the order of `_types`, whatever order they
        // arrive in.
        const auto onResolved = [this, index](const ServiceInstance& object) { OnResolved(index, object); };
        _waits.push_back(std::make_unique<ContextCallback>(context, _types[index],
                                                           ContextCallback::Handler(this, onResolved), onlyBind));
    }
}

void DelegateContextCallback::StartResolving() {
    // Without types there is no wait to report back, so the handler is called from here with an
    // empty span.
    if (_waits.empty()) return TryInvoke();
    // The handler runs inside the last start, and may destroy this wait.
    const Owner self(this);
    // `IsAlive` must be tested first, since the other conditions read members of this object.
    for (size_t index = 0; self.IsAlive() && IsWaiting() && index < _waits.size(); ++index) {
        _waits[index]->StartResolving();
    }
}

void DelegateContextCallback::Stop() {
    _handler = {};
    _arguments.clear();
    for (const auto& wait : _waits) wait->Stop();
}

std::vector<TypeKey> DelegateContextCallback::PendingTypes() const {
    std::vector<TypeKey> pending;
    for (size_t index = 0; index < _arguments.size(); ++index) {
        if (!_arguments[index]) pending.push_back(_types[index]);
    }
    return pending;
}

void DelegateContextCallback::OnResolved(size_t index, const ServiceInstance& object) {
    _arguments[index] = object;
    TryInvoke();
}

void DelegateContextCallback::TryInvoke() {
    // With three types and two resolved, one is still pending and this returns; the third arrival
    // passes.
    if (!PendingTypes().empty()) return;
    const Handler handler = _handler;
    // Taken out before `Stop` clears `_arguments` and the handler.
    const std::vector<ServiceInstance> arguments = std::move(_arguments);
    Stop();
    handler(arguments);
}

}  // namespace veltrix::core
