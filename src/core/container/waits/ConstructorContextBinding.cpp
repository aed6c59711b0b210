/*
 * Builds an object once its constructor's arguments are bound, then binds it under its own type
 * and each type added with `As`. `_resolver` waits on the global context, while the results are
 * bound in `_context`. `_target` marks the switch: until `Build` sets it, `As` only queues types.
 */
#include "core/container/waits/ConstructorContextBinding.h"

#include "core/container/ProjectContext.h"

namespace veltrix::core {

ConstructorContextBinding::ConstructorContextBinding(IOpenContext& context, TypeKey type,
                                                     std::vector<TypeKey> argumentTypes,
                                                     ContextBinder::Constructor constructor)
    : _context(context),
      _type(type),
      _constructor(std::move(constructor)),
      _resolver(ProjectContext::GetGlobalContext(), std::move(argumentTypes), {this, &ConstructorContextBinding::Build},
                true) {
    _targetTypes.reserve(2);
    _targetTypes.push_back(type);
}

void ConstructorContextBinding::Stop() {
    _resolver.Stop();
    _targetTypes.clear();
    _target = {};
}

IContextBinding& ConstructorContextBinding::As(TypeKey type) {
    if (_target) {
        BindChecked(_context, type, _target);
    } else {
        _targetTypes.push_back(type);
    }
    return *this;
}

// The target is stored before binding starts, so `As` called from then on binds at once. The list
// and target are held locally, so `Stop` cannot pull them from under the loop.
void ConstructorContextBinding::Build(std::span<const ServiceInstance> arguments) {
    const ServiceInstance target = _constructor(arguments);
    _target = target;
    const std::vector<TypeKey> types = std::exchange(_targetTypes, {});
    // Reverse order puts the object's own type last: with type A, then `As(B)` and `As(C)`, the
    // binds run C, B, A.
    for (auto type = types.rbegin(); type != types.rend(); ++type) BindChecked(_context, *type, target);
}

}  // namespace veltrix::core
