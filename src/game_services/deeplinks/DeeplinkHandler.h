#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"

namespace veltrix::game_services {

/// One feature's links.
class IDeeplinkController {
public:
    virtual ~IDeeplinkController() = default;

    /// Tells whether the link was this feature's, and opened its screen.
    virtual bool TryOpenDeeplink(const std::string& link) = 0;
};

/// Hands the pending link to the first feature that wants it, but only on the main screen and with no ad showing.
/// It tries at every gain of focus; a link that is not taken stays pending.
class DeeplinkHandler final : public core::KInitializeBase {
public:
    explicit DeeplinkHandler(platform::IQuilDeeplinkProvider& deeplinkProvider);

    void AddFeature(std::shared_ptr<IDeeplinkController> feature) { _deeplinkFeatures.push_back(std::move(feature)); }
    bool RemoveFeature(const std::shared_ptr<IDeeplinkController>& feature);

    /// A cold start, which comes before the main screen, leaves out the screen check.
    bool TryOpenScreenFromNativeDeeplink(bool performScreenCheck);
    bool ProcessDeeplink(const std::string& link, bool performScreenCheck);
    static bool CanOpenDeepLinkOnMainScene(std::string& reason);

private:
    void OnInitialize() override;
    void OnFocusChanged(bool hasFocus);

    Ref<platform::IQuilDeeplinkProvider> _deeplinkProvider;
    std::vector<std::shared_ptr<IDeeplinkController>> _deeplinkFeatures;
};

}  // namespace veltrix::game_services
