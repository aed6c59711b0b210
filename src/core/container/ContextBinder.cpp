#include "core/container/ContextBinder.h"

#include <stdexcept>

#include "core/container/ContextBase.h"

namespace veltrix::core {

void ContextBinder::Bind(TypeKey type, const ServiceInstance& object) {
    if (!object.Is(type)) throw std::invalid_argument("obj is not instance of type: " + type.FullName());
    BindInstance(type, object);
}

void ContextBinder::BindInstance(TypeKey type, const ServiceInstance& object) {
    Container().AddInstance(type, object, true);
}

void ContextBinder::BindFactory(TypeKey type, Factory factory) {
    if (!factory) throw std::invalid_argument("getInstance");
    Container().AddFactory(type, std::move(factory));
}

IContextBinding& ContextBinder::BindConstructor(TypeKey type, std::vector<TypeKey> argumentTypes,
                                                Constructor constructor) {
    return Container().AddConstructor(type, std::move(argumentTypes), std::move(constructor));
}

}  // namespace veltrix::core
