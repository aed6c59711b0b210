#include "core/container/GlobalContext.h"

#include <algorithm>

#include "core/container/ContainerExceptions.h"
#include "core/container/waits/DelegateContextCallback.h"

namespace veltrix::core {

int GlobalContext::ContextCount() const {
    return static_cast<int>(std::ranges::count_if(_contexts, &Ref<IContext>::Get));
}

void GlobalContext::RegisterContext(IContext& context) {
    if (IsContextRegistered(context)) throw KMultipleContextException(TypeKey::OfObject(context));
    _contexts.emplace_back(context);
    context.TypeBound().Subscribe(this, &GlobalContext::OnTypeBound);
    context.ObjectInitialized().Subscribe(this, &GlobalContext::OnObjectInitialized);
    for (const TypeKey type : context.GetBoundTypes()) OnTypeBound(type);
}

bool GlobalContext::UnregisterContext(IContext& context) {
    const bool wasRegistered = IsContextRegistered(context);
    context.TypeBound().UnsubscribeAll(this);
    context.ObjectInitialized().UnsubscribeAll(this);
    std::erase_if(_contexts, [&](const Ref<IContext>& each) { return !each || each.Get() == &context; });
    return wasRegistered;
}

bool GlobalContext::IsContextRegistered(const IContext& context) const {
    return std::ranges::find(_contexts, &context, &Ref<IContext>::Get) != _contexts.end();
}

std::vector<TypeKey> GlobalContext::GetBoundTypes() const {
    std::vector<TypeKey> types;
    for (const Ref<IContext>& context : _contexts) {
        if (context) std::ranges::copy(context->GetBoundTypes(), std::back_inserter(types));
    }
    return types;
}

ServiceInstance GlobalContext::GetInstanceOfType(TypeKey type) {
    // By index: making a lazy service may register another context.
    for (size_t index = 0; index < _contexts.size(); ++index) {
        if (!_contexts[index]) continue;
        if (ServiceInstance found = _contexts[index]->GetInstanceOfType(type)) return found;
    }
    return {};
}

StoppablePtr GlobalContext::AddCustomCallback(std::vector<TypeKey> types,
                                              Callback<std::span<const ServiceInstance>> handler, bool onlyBind) {
    const auto callback =
        std::make_shared<DelegateContextCallback>(*this, std::move(types), std::move(handler), onlyBind);
    Keep(callback);
    callback->StartResolving();
    return callback;
}

void GlobalContext::Keep(std::shared_ptr<IContextCallback> callback) {
    std::erase_if(_callbacks, [](const auto& each) { return !each->IsWaiting(); });
    _callbacks.push_back(std::move(callback));
}

}  // namespace veltrix::core
