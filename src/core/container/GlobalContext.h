#pragma once

#include <span>
#include <utility>

#include "core/container/waits/ContextCallback.h"

namespace veltrix::core {

/// A handler that takes the services `Types`. They are always named, never deduced.
template <class... Types>
using ServiceCallback = std::type_identity_t<Callback<Types&...>>;

/// Answers look-ups across its contexts, in the order of their registration, and repeats their events.
class GlobalContext final : public Object, public IContext {
public:
    GlobalContext() = default;
    explicit GlobalContext(IContext& first) { RegisterContext(first); }

    int ContextCount() const;
    /// Announces what the context has already bound. Throws `KMultipleContextException` for a registered one.
    void RegisterContext(IContext& context);
    /// Tells whether it was registered.
    bool UnregisterContext(IContext& context);
    bool IsContextRegistered(const IContext& context) const;

    Event<IKInitialize&>& ObjectInitialized() override { return _objectInitialized; }
    Event<TypeKey>& TypeBound() override { return _typeBound; }
    std::vector<TypeKey> GetBoundTypes() const override;
    ServiceInstance GetInstanceOfType(TypeKey type) override;

    /// Calls the handler once, when every one of `Types` is bound and (unless `onlyBind`) initialised: inside this
    /// call if they are already. One type waits as a `TypedContextCallback`, several as a `DelegateContextCallback`.
    /// The result is needed only to cancel the wait.
    template <class... Types>
    StoppablePtr AddCallback(ServiceCallback<Types...> handler, bool onlyBind = false) {
        if constexpr (sizeof...(Types) == 1) {
            using T = std::tuple_element_t<0, std::tuple<Types...>>;
            const auto callback = std::make_shared<TypedContextCallback<T>>(
                *this,
                typename TypedContextCallback<T>::Handler(handler.Lifetime(),
                                                          [handler](T* object) {
                                                              if (object) handler(*object);
                                                          }),
                onlyBind);
            Keep(callback);
            callback->StartResolving();
            return callback;
        } else {
            const auto unpack = [handler](std::span<const ServiceInstance> services) {
                [&]<size_t... Index>(std::index_sequence<Index...>) {
                    handler(*services[Index].template As<Types>()...);
                }(std::index_sequence_for<Types...>());
            };
            return AddCustomCallback({TypeKey::Of<Types>()...}, {handler.Lifetime(), unpack}, onlyBind);
        }
    }

    /// The same for types that are known only at run time.
    StoppablePtr AddCustomCallback(std::vector<TypeKey> types, Callback<std::span<const ServiceInstance>> handler,
                                   bool onlyBind = false);

private:
    /// Holds a wait for its caller, dropping those that have fired or were stopped.
    void Keep(std::shared_ptr<IContextCallback> callback);
    void OnTypeBound(TypeKey type) { _typeBound.Raise(type); }
    void OnObjectInitialized(IKInitialize& object) { _objectInitialized.Raise(object); }

    std::vector<Ref<IContext>> _contexts;
    Event<IKInitialize&> _objectInitialized;
    Event<TypeKey> _typeBound;
    std::vector<std::shared_ptr<IContextCallback>> _callbacks;
};

}  // namespace veltrix::core
