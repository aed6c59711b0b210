#include "core/container/ContextBinding.h"

#include <stdexcept>

namespace veltrix::core {

void IContextBinding::BindChecked(IOpenContext& context, TypeKey type, const ServiceInstance& target) {
    if (!target.Is(type)) {
        throw std::invalid_argument(target.Type().FullName() + " is not instanceOfType " + type.FullName());
    }
    context.Bind(type, target);
}

ContextBinding::ContextBinding(IOpenContext& context, ServiceInstance target)
    : _context(context), _target(std::move(target)) {
    if (!_target) throw std::invalid_argument("obj");
    _context.Bind(_target.Type(), _target);
}

IContextBinding& ContextBinding::As(TypeKey type) {
    BindChecked(_context, type, _target);
    return *this;
}

}  // namespace veltrix::core
