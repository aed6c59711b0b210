#pragma once

#include "core/container/ContextBase.h"

namespace veltrix::core {
class IDataProvider;
}

namespace veltrix::platform {

/// Where the wrappers of the native modules find each other. It only borrows them: the project context owns and
/// starts them.
class WrapperContext {
public:
    /// Binds under `T` and under the instance's own class. A second instance throws `KMultipleInstanceException`.
    template <class T>
    static void Bind(T* instance) {
        Context().BindWithImplementation<T>(instance);
    }

    /// Null when nothing is bound.
    template <class T>
    static T* GetInstance() {
        return Context().GetInstance<T>();
    }

    template <class T>
    static bool TryGetInstance(T*& instance) {
        instance = GetInstance<T>();
        return instance != nullptr;
    }

    /// Runs once, when a `T` is bound and initialised; at once if it already is.
    template <class T>
    static void AddCallback(std::type_identity_t<Callback<T&>> callback) {
        const auto unpack = [callback](const core::ServiceInstance& service) { callback(*service.As<T>()); };
        Wait(TypeKey::Of<T>(), {callback.Lifetime(), unpack});
    }

    /// The wrappers' shared key-value store.
    static core::IDataProvider& GetDataProvider();

private:
    static core::ContextBase& Context();
    static void Wait(TypeKey type, Callback<const core::ServiceInstance&> callback);
};

}  // namespace veltrix::platform
