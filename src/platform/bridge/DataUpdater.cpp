#include "platform/bridge/DataUpdater.h"

#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {

DataUpdater::DataUpdater(AndroidModule module, std::string_view startMethod, std::string_view message,
                         std::string_view logTag)
    : _module(module), _startMethod(startMethod), _message(message), _logTag(logTag) {}

void DataUpdater::Initialize(Callback<const std::string&> onDataReceived) {
    _onDataReceived = std::move(onDataReceived);
    QuilDispatcher::RegisterListener({this, &DataUpdater::OnNativeCallback});
    AndroidInvoker::CallStatic(_module, _startMethod, LogTag(_logTag));
}

void DataUpdater::OnNativeCallback(const std::string& message, const std::string& data) {
    if (message == _message) _onDataReceived(data);
}

}  // namespace veltrix::platform
