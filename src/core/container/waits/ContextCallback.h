#pragma once

#include <typeinfo>

#include "core/container/IContext.h"
#include "core/container/IStoppable.h"

namespace veltrix::core {

/// A wait that a context keeps for its caller until it fires or is stopped.
class IContextCallback : public IStoppable {
public:
    virtual bool IsWaiting() const = 0;
};

/// A one-shot wait until a type is bound in a context and, unless `onlyBind`, initialised.
class ContextCallback final : public Object, public IContextCallback {
public:
    using Handler = Callback<const ServiceInstance&>;

    ContextCallback(IContext& context, TypeKey type, Handler handler, bool onlyBind);

    /// Calls the handler inside this call when the type is ready already. The handler may destroy the wait.
    void StartResolving();
    void Stop() override;
    bool IsWaiting() const override { return !_isFinished; }

private:
    void OnTypeBound(TypeKey type);
    void OnObjectInitialized(IKInitialize& object);
    void TryResolve(const ServiceInstance& object);
    void Finish(const ServiceInstance& object);

    Ref<IContext> _context;
    TypeKey _type;
    Handler _handler;
    bool _onlyBind;
    bool _isFinished = false;
    /// Set while waiting for its initialisation.
    ServiceInstance _object;
};

/// The same wait for T's key, handing on a T: null when the object is missing, `std::bad_cast` when it is no T.
template <class T>
class TypedContextCallback final : public Object, public IContextCallback {
public:
    using Handler = Callback<T*>;

    TypedContextCallback(IContext& context, Handler handler, bool onlyBind)
        : _wait(context, TypeKey::Of<T>(),
                {handler.Lifetime(),
                 [handler](const ServiceInstance& object) {
                     T* const typed = object.template As<T>();
                     if (object && !typed) throw std::bad_cast();
                     handler(typed);
                 }},
                onlyBind) {}

    void StartResolving() { _wait.StartResolving(); }
    void Stop() override { _wait.Stop(); }
    bool IsWaiting() const override { return _wait.IsWaiting(); }

private:
    ContextCallback _wait;
};

}  // namespace veltrix::core
