#pragma once

#include <stdexcept>

#include "engine/base/Ref.h"
#include "engine/base/TypeKey.h"
#include "engine/scene/Engine.h"

namespace veltrix::screens {

/// Where the rewarded popup finds its manager. It only borrows what is bound.
class RewardedManagerContext {
public:
    template <class T>
    static void Bind(T& instance) {
        if (GetInstance<T>()) throw std::logic_error(TypeKey::Of<T>().Name() + " is already bound");
        Engine::State<Binding<T>>().instance = instance;
    }

    /// Null when none is bound.
    template <class T>
    static T* GetInstance() {
        return Engine::State<Binding<T>>().instance;
    }

private:
    template <class T>
    struct Binding {
        Ref<T> instance;
    };
};

}  // namespace veltrix::screens
