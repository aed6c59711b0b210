#include "core/container/KInitializeBase.h"

namespace veltrix::core {

void KInitializable::Initialize() {
    if (_state != InitState::None) throw KMultipleInitializationException(TypeKey::OfObject(*this));
    _state = InitState::Started;
    OnInitialize();
}

void KInitializable::SetInitialized() {
    if (_state == InitState::Initialized) {
        throw KMultipleInitializationException(TypeKey::OfObject(*this), "SetInitialized called multiple times");
    }
    _state = InitState::Initialized;
    _initialized.Raise(*this);
}

}  // namespace veltrix::core
