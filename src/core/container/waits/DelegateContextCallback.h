#pragma once

#include <span>

#include "core/container/waits/ContextCallback.h"

namespace veltrix::core {

/// Calls a handler once, with one service for each of a list of types, when the last of them is ready.
class DelegateContextCallback final : public Object, public IContextCallback {
public:
    using Handler = Callback<std::span<const ServiceInstance>>;

    DelegateContextCallback(IContext& context, std::vector<TypeKey> types, Handler handler, bool onlyBind);

    void StartResolving();
    void Stop() override;

    bool IsWaiting() const override { return static_cast<bool>(_handler); }
    std::vector<TypeKey> PendingTypes() const;

private:
    void OnResolved(size_t index, const ServiceInstance& object);
    void TryInvoke();

    std::vector<TypeKey> _types;
    Handler _handler;
    std::vector<std::unique_ptr<ContextCallback>> _waits;
    std::vector<ServiceInstance> _arguments;
};

}  // namespace veltrix::core
