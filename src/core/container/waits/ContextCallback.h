#pragma once

#include "core/container/IContext.h"
#include "core/container/IStoppable.h"

namespace veltrix::core {

/// A one-shot wait until a type is bound in a context and, unless `onlyBind`, initialised.
class ContextCallback final : public Object, public IStoppable {
public:
    using Handler = Callback<const ServiceInstance&>;

    ContextCallback(IContext& context, TypeKey type, Handler handler, bool onlyBind);

    /// Calls the handler inside this call when the type is ready already. The handler may destroy the wait.
    void StartResolving();
    void Stop() override;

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

}  // namespace veltrix::core
