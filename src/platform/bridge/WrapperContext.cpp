/*
 * Backs the wrappers' static lookup with one context and one key-value store, both reached through
 * the engine's state. Bind, GetInstance and Wait share the same Context(), so a wait is resolved
 * against what the wrappers have bound there.
 */
#include "platform/bridge/WrapperContext.h"

#include "core/container/waits/ContextCallback.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "engine/scene/Engine.h"

namespace veltrix::platform {
namespace {

struct Locator {
    core::ContextBase context;
    // Declared after the context so that the waits, which are built on it, are destroyed first.
    std::vector<std::unique_ptr<core::ContextCallback>> waits;
};

struct SharedStore {
    core::PreferencesDataProvider provider{std::make_shared<core::EngineJsonProvider>()};
};

}  // namespace

core::ContextBase& WrapperContext::Context() {
    return Engine::State<Locator>().context;
}

void WrapperContext::Wait(TypeKey type, Callback<const core::ServiceInstance&> callback) {
    auto wait = std::make_unique<core::ContextCallback>(Context(), type, std::move(callback), false);
    // The wait is stored before it starts, so it already has its owner if the callback runs at
    // once.
    Engine::State<Locator>().waits.emplace_back(std::move(wait))->StartResolving();
}

core::IDataProvider& WrapperContext::GetDataProvider() {
    return Engine::State<SharedStore>().provider;
}

}  // namespace veltrix::platform
