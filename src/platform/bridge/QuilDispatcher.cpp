#include "platform/bridge/QuilDispatcher.h"

#include <mutex>

#include "engine/base/Problems.h"
#include "engine/base/Workers.h"
#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[bridge]");

namespace {

struct Message {
    std::string name;
    std::string data;
};

/// Shared with the proxy, which the native side may call from any thread and keep for as long as it likes.
struct Inbox {
    std::mutex lock;
    std::vector<Message> messages;
};

/// The message path of the native modules: the proxy that the wrapper host calls for every message.
class DispatcherAndroid final : public IDispatcher {
public:
    std::string GetModuleVersion() override { return AndroidInvoker::GetModuleVersion(AndroidModule::EnginePlugin); }

    void Initialize(JavaMessageHandler onMessage) override {
        if (_onMessage) return;
        const JavaMessageHandler proxy = [onMessage](std::string name, std::string data) {
            onMessage(std::move(name), std::move(data));
        };
        AndroidInvoker::CallStatic(AndroidModule::WrapperAndroid, "SetEngineMessageHandler", kLogTag,
                                   kNativeLogSettings, proxy);
        // Stored last, so that a failure above is tried again by the next call.
        _onMessage = std::move(onMessage);
    }

private:
    JavaMessageHandler _onMessage;
};

struct Dispatcher {
    std::vector<QuilNativeMessageDelegate> listeners;
    /// Made by the first use, and forgotten only by `Reset`.
    std::unique_ptr<IDispatcher> platform;
    /// Null until the proxy is installed.
    std::shared_ptr<Inbox> inbox;
    std::string moduleVersion;
    bool isDelivering = false;
};

Dispatcher sDispatcher;

void InstallProxy() {
    if (sDispatcher.inbox) return;
    if (!sDispatcher.platform) sDispatcher.platform = std::make_unique<DispatcherAndroid>();
    sDispatcher.moduleVersion = sDispatcher.platform->GetModuleVersion();

    const auto inbox = std::make_shared<Inbox>();
    sDispatcher.platform->Initialize([inbox](std::string name, std::string data) {
        {
            const std::lock_guard lock(inbox->lock);
            inbox->messages.push_back({std::move(name), std::move(data)});
        }
        Workers::Post(&QuilDispatcher::DeliverPending);
    });
    sDispatcher.inbox = inbox;
}

std::vector<Message> TakeMessages(Inbox& inbox) {
    const std::lock_guard lock(inbox.lock);
    return std::exchange(inbox.messages, {});
}

}  // namespace

void QuilDispatcher::RegisterListener(QuilNativeMessageDelegate listener) {
    InstallProxy();
    auto& listeners = sDispatcher.listeners;
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(std::move(listener));
}

void QuilDispatcher::UnregisterListener(const QuilNativeMessageDelegate& listener) {
    InstallProxy();
    // Emptied rather than erased, so that a delivery under way skips nobody.
    const auto found = std::ranges::find(sDispatcher.listeners, listener);
    if (found != sDispatcher.listeners.end()) *found = nullptr;
}

std::string QuilDispatcher::ModuleVersion() {
    InstallProxy();
    return sDispatcher.moduleVersion;
}

void QuilDispatcher::DeliverPending() {
    if (!sDispatcher.inbox || sDispatcher.isDelivering) return;
    auto& listeners = sDispatcher.listeners;
    std::erase_if(listeners, [](const auto& listener) { return !listener; });

    sDispatcher.isDelivering = true;
    for (const Message& message : TakeMessages(*sDispatcher.inbox)) {
        for (size_t i = 0; i < listeners.size(); ++i) {
            Guarded([&] { listeners[i](message.name, message.data); });
        }
    }
    sDispatcher.isDelivering = false;
}

void QuilDispatcher::Reset() {
    sDispatcher = {};
}

}  // namespace veltrix::platform
