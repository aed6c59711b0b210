/*
 * Waits in up to two stages, first for a type to be bound and then for the bound object to be
 * initialised. `TryResolve` decides whether the second stage is needed, and `_object` is held only
 * during it. Both stages end in `Finish`, which stops the wait before it calls the handler.
 */
#include "core/container/waits/ContextCallback.h"

namespace veltrix::core {

ContextCallback::ContextCallback(IContext& context, TypeKey type, Handler handler, bool onlyBind)
    : _context(context), _type(type), _handler(std::move(handler)), _onlyBind(onlyBind) {}

void ContextCallback::StartResolving() {
    if (const ServiceInstance object = _context->GetInstanceOfType(_type)) return TryResolve(object);
    _context->TypeBound().Subscribe(this, &ContextCallback::OnTypeBound);
}

void ContextCallback::Stop() {
    // Set first, because both event methods test it: an event that still arrives after the stop
    // does nothing.
    _isFinished = true;
    _handler = {};
    if (_context) _context->TypeBound().UnsubscribeAll(this);
    if (IKInitialize* const service = _object.Initializable()) service->Initialized().UnsubscribeAll(this);
    _object = {};
}

void ContextCallback::OnTypeBound(TypeKey type) {
    if (type != _type || _isFinished || _object) return;
    // A lazy factory may give nothing. Handing that on would call the handler without its service, so the wait goes
    // on for an instance bound later.
    const ServiceInstance object = _context->GetInstanceOfType(type);
    if (!object) return;
    _context->TypeBound().UnsubscribeAll(this);
    TryResolve(object);
}

void ContextCallback::OnObjectInitialized(IKInitialize&) {
    // The exchange hands `Finish` a temporary; a reference to `_object` itself would be emptied by
    // `Stop` before the handler saw it.
    if (!_isFinished) Finish(std::exchange(_object, {}));
}

void ContextCallback::TryResolve(const ServiceInstance& object) {
    IKInitialize* const service = object.Initializable();
    if (_onlyBind || !service || service->IsInitialized()) return Finish(object);
    _object = object;
    service->Initialized().Subscribe(this, &ContextCallback::OnObjectInitialized);
}

void ContextCallback::Finish(const ServiceInstance& object) {
    // Copied because `Stop` clears the member, and because the handler may destroy this wait while
    // it runs.
    const Handler handler = _handler;
    Stop();
    handler(object);
}

}  // namespace veltrix::core
