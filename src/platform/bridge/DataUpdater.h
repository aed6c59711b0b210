#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "platform/bridge/AndroidModule.h"

namespace veltrix::platform {

/// A native data source: one call starts it, and from then on one message brings the whole of its data.
class DataUpdater : public Object {
public:
    DataUpdater(AndroidModule module, std::string_view startMethod, std::string_view message, std::string_view logTag);

    void Initialize(Callback<const std::string&> onDataReceived);

private:
    void OnNativeCallback(const std::string& message, const std::string& data);

    AndroidModule _module;
    std::string _startMethod;
    std::string _message;
    std::string _logTag;
    Callback<const std::string&> _onDataReceived;
};

}  // namespace veltrix::platform
