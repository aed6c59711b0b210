#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "platform/bridge/AndroidModule.h"

namespace veltrix::platform {

/// A source of data that arrives as text, whenever the source has it.
class DataUpdater : public Object {
public:
    /// Keeps the callback, then starts the source.
    void Initialize(Callback<const std::string&> onDataReceived);
    void OnDataReceived(const std::string& data);

protected:
    virtual void OnInitialize() = 0;

private:
    Callback<const std::string&> _onDataReceived;
};

/// A native data source: one call starts it, and from then on one message brings the whole of its data.
class NativeDataUpdater final : public DataUpdater {
public:
    NativeDataUpdater(AndroidModule module, std::string_view startMethod, std::string_view message,
                      std::string_view logTag);

protected:
    void OnInitialize() override;

private:
    void OnNativeCallback(const std::string& message, const std::string& data);

    AndroidModule _module;
    std::string _startMethod;
    std::string _message;
    std::string _logTag;
};

}  // namespace veltrix::platform
