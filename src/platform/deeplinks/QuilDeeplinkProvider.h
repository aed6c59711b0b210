#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/app/IQuilAppController.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"

namespace veltrix::platform {

/// Takes the launch link at its start, and later links from the native side's messages.
class QuilDeeplinkProvider : public core::KInitializeBase, public IQuilDeeplinkProvider {
public:
    QuilDeeplinkProvider();

    std::string GetDeeplinkString() const override { return _text; }
    std::optional<QuilDeeplink> GetDeeplink() const override { return _deeplink; }
    void ClearDeeplink() override { SetDeeplink({}); }

protected:
    void OnInitialize() override;

private:
    void SetDeeplink(std::string text);
    void OnNativeMessage(const std::string& message, const std::string& data);
    void OnAppStateChanged(QuilAppState state);

    std::string _text;
    std::optional<QuilDeeplink> _deeplink;
};

}  // namespace veltrix::platform
