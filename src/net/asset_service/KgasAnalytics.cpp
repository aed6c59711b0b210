/*
 * Sends the asset service's analytics events and logs the failures among them. `Report` sends
 * unconditionally, while `SendResourceStateChanged` first checks one atomic flag, which
 * `ResourceStateSwitch` sets from the remote configuration. Until `Init` has run the flag stays
 * false and no resource state is sent. Both senders build their event inside `Workers::Post`, not
 * in the call itself.
 */
#include "net/asset_service/KgasAnalytics.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "net/asset_service/KgasLog.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/bridge/QuilInitializationException.h"
#include "platform/config/IConfigController.h"

namespace veltrix::net {

using platform::TolvaneAnalytics;

namespace {

constexpr std::string_view kResourceStateAnalyticsEnabledKey = "kgas_dev_analytics_enabled";

/// Read by the workers that report, at the report; an engine's state is the main thread's alone.
std::atomic<bool> sSendingResourceState = false;

struct ResourceStateSwitch : Object {
    Ref<platform::IConfigController> configController;

    // The flag is static and outlives the engine's state, so it is switched off here and the next
    // engine starts from false.
    ~ResourceStateSwitch() override { sSendingResourceState = false; }

    void Update() {
        try {
            // Only the value 1 turns the events on; 0 is the fallback. On the exception below the
            // flag keeps its last value.
            sSendingResourceState = configController->GetConfigValue(kResourceStateAnalyticsEnabledKey, 0) == 1;
        } catch (const platform::QuilInitializationException&) {
            // The first configuration has not come yet; its arrival brings us back here.
        }
    }
};

}  // namespace

void KgasAnalytics::Init(platform::IConfigController& configController) {
    auto& stateSwitch = Engine::State<ResourceStateSwitch>();
    stateSwitch.configController = configController;
    configController.ConfigUpdated.Subscribe(&stateSwitch, &ResourceStateSwitch::Update);
    // The configuration may have come before the subscription, and then no event would announce
    // it.
    stateSwitch.Update();
}

void KgasAnalytics::Report(Reason reason, std::optional<std::string> object, std::optional<std::string> message) {
    Log::Warning(
        fmt::format("{} {}: {}: {}", KgasLogTag::Tag, EnumName(reason), object.value_or(""), message.value_or("")));
    // The lambda copies the reason and both strings, as it may run after this call has returned.
    Workers::Post({Owner::Forever(), [=] {
                       TolvaneAnalytics::Create("game_handled_exception")
                           .AddParam("module", KgasConstants::ModuleName)
                           .AddParam("version", KgasConstants::PackageVersion)
                           .AddParam("source", KgasConstants::ModuleName)
                           .AddParam("reason", reason)
                           .AddParamIfNotNull("object", object)
                           .AddParamIfNotNull("message", message)
                           .Send();
                   }});
}

void KgasAnalytics::SendResourceStateChanged(std::string resourceId, ResourceState state) {
    if (!sSendingResourceState) return;
    Workers::Post({Owner::Forever(), [=] {
                       TolvaneAnalytics::Create("kgas_resource_state")
                           .AddParam("module_ver", KgasConstants::PackageVersion)
                           .AddParam("version", Application::Version())
                           .AddParam("object", resourceId)
                           .AddParam("state", state)
                           .Send();
                   }});
}

bool KgasAnalytics::DoSafely(Reason reason, const std::string& object, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        // What is not derived from std::exception is not caught here and passes on to the caller.
        Report(reason, object, error.what());
        return false;
    }
}

}  // namespace veltrix::net
