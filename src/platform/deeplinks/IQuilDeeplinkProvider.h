#pragma once

#include "platform/deeplinks/QuilDeeplink.h"

namespace veltrix::platform {

/// The link that opened the game or brought it back, until it is cleared or the game goes to the background.
class IQuilDeeplinkProvider {
public:
    virtual ~IQuilDeeplinkProvider() = default;

    /// The text as received; empty when there is no link.
    virtual std::string GetDeeplinkString() const = 0;
    /// None when there is no link or it did not parse.
    virtual std::optional<QuilDeeplink> GetDeeplink() const = 0;
    virtual void ClearDeeplink() = 0;
};

}  // namespace veltrix::platform
