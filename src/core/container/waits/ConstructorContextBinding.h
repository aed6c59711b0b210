#pragma once

#include "core/container/ContextBinder.h"
#include "core/container/waits/DelegateContextCallback.h"

namespace veltrix::core {

/// Builds an object once its constructor's argument types are bound, and binds it.
class ConstructorContextBinding final : public Object, public IContextBinding {
public:
    ConstructorContextBinding(IOpenContext& context, TypeKey type, std::vector<TypeKey> argumentTypes,
                              ContextBinder::Constructor constructor);

    void StartResolving() { _resolver.StartResolving(); }
    void Stop() override;

    using IContextBinding::As;
    /// A type added before the object exists is bound ahead of the object's own.
    IContextBinding& As(TypeKey type) override;

    TypeKey Type() const { return _type; }
    std::vector<TypeKey> PendingTypes() const { return _resolver.PendingTypes(); }

private:
    void Build(std::span<const ServiceInstance> arguments);

    IOpenContext& _context;
    TypeKey _type;
    std::vector<TypeKey> _targetTypes;
    ContextBinder::Constructor _constructor;
    ServiceInstance _target;
    DelegateContextCallback _resolver;
};

}  // namespace veltrix::core
