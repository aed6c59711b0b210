#include "core/container/ServiceInstance.h"

namespace veltrix::core {

bool ServiceInstance::Is(TypeKey type) const {
    return Exactly(type) || (*this && _object && _type.DerivesFrom(type));
}

void* ServiceInstance::Exactly(TypeKey type) const {
    if (!*this) return nullptr;
    if (type == _declaredType) return _declared;
    return type == _type ? _complete : nullptr;
}

}  // namespace veltrix::core
