#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace veltrix::platform {

/// Takes a native message's name and data.
using QuilNativeMessageDelegate = Callback<const std::string&, const std::string&>;

/// The platform's end of the message path.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    /// The version of the native engine plug-in.
    virtual std::string GetModuleVersion() = 0;
    /// Hands the native side the function that takes its messages, once; the function may be called from any
    /// thread, so it is a plain function rather than a listener bound to an object's life.
    virtual void Initialize(std::function<void(std::string message, std::string data)> onMessage) = 0;
};

/// The single path of the native modules' answers. Whatever thread sends them, every listener gets every message on
/// the main thread, in the order sent, at the start of the next frame: the listeners change the game's state, which
/// only the main thread touches, so handling a message on the sender's thread would race with the game.
class QuilDispatcher {
public:
    static constexpr std::string_view kWrapperVersion = "2.20.1";

    /// A listener equal to a registered one is not added again. One added during a delivery gets that message too.
    static void RegisterListener(QuilNativeMessageDelegate listener);
    static void UnregisterListener(const QuilNativeMessageDelegate& listener);

    /// The version of the native engine plug-in.
    static std::string ModuleVersion();

    /// Delivers the waiting messages now, for when they must come before a focus change or no frame will follow.
    static void DeliverPending();
    /// Forgets the listeners, the waiting messages and the native side.
    static void Reset();
};

}  // namespace veltrix::platform
