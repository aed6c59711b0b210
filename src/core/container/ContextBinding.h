#pragma once

#include "core/container/IContext.h"
#include "core/container/IStoppable.h"

namespace veltrix::core {

/// Binds one object under further types: `Bind<Impl, Argument>().As<IFirst>().As<ISecond>()`.
class IContextBinding : public IStoppable {
public:
    virtual IContextBinding& As(TypeKey type) = 0;

    template <class T>
    IContextBinding& As() {
        return As(TypeKey::Of<T>());
    }

protected:
    /// Binds the target, or throws `std::invalid_argument` when it is not of the type.
    static void BindChecked(IOpenContext& context, TypeKey type, const ServiceInstance& target);
};

/// The binding of an object that exists already. It binds the object under its own type at once.
class ContextBinding final : public IContextBinding {
public:
    ContextBinding(IOpenContext& context, ServiceInstance target);

    using IContextBinding::As;
    IContextBinding& As(TypeKey type) override;
    /// There is nothing to wait for.
    void Stop() override {}

private:
    IOpenContext& _context;
    ServiceInstance _target;
};

}  // namespace veltrix::core
