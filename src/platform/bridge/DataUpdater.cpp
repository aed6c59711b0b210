/*
 * Passes native data on to one callback: starting the source registers a listener, and each
 * message with the expected name hands its data over.
 */
#include "platform/bridge/DataUpdater.h"

#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {

void DataUpdater::Initialize(Callback<const std::string&> onDataReceived) {
    _onDataReceived = std::move(onDataReceived);
    // Comes after the callback is stored, because data that arrives during the start is passed
    // straight to it.
    OnInitialize();
}

void DataUpdater::OnDataReceived(const std::string& data) {
    _onDataReceived(data);
}

NativeDataUpdater::NativeDataUpdater(AndroidModule module, std::string_view startMethod, std::string_view message,
                                     std::string_view logTag)
    : _module(module), _startMethod(startMethod), _message(message), _logTag(logTag) {}

void NativeDataUpdater::OnInitialize() {
    // Listening begins before the start call, so its first answer is not missed.
    QuilDispatcher::RegisterListener({this, &NativeDataUpdater::OnNativeCallback});
    AndroidInvoker::CallStatic(_module, _startMethod, LogTag(_logTag));
}

void NativeDataUpdater::OnNativeCallback(const std::string& message, const std::string& data) {
    if (message == _message) OnDataReceived(data);
}

}  // namespace veltrix::platform
