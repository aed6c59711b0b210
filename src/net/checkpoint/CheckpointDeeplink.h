#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "net/checkpoint/CheckpointSettings.h"

namespace veltrix::platform {
class IQuilAppController;
class IQuilDeeplinkProvider;
class QuilDeeplink;
}  // namespace veltrix::platform

namespace veltrix::net {

/// Picks out the deep links that ask for a checkpoint. Any other link is left to the game's router.
class CheckpointDeeplink final : public Object {
public:
    CheckpointDeeplink(Ref<platform::IQuilAppController> appController,
                       Ref<platform::IQuilDeeplinkProvider> deeplinkProvider, CheckpointSettings settings);

    /// Looks at the launch link now, and at the current link whenever the game gains the focus.
    void Initialize();

    /// Carries the decoded upload address.
    Event<const std::string&> DeeplinkReceived;

private:
    void OnFocusChanged(bool hasFocus);
    std::optional<std::string> UploadAddressOf(const platform::QuilDeeplink& link) const;

    Ref<platform::IQuilAppController> _appController;
    Ref<platform::IQuilDeeplinkProvider> _deeplinkProvider;
    CheckpointSettings _settings;
};

}  // namespace veltrix::net
