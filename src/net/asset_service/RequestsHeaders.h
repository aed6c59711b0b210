#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "net/transport/HttpHeaders.h"

namespace veltrix::core {
class ILocalizationListener;
}
namespace veltrix::platform {
class IQuilAppController;
}

namespace veltrix::net {

/// Which edition of its resources the service is to give. It is sent by name.
enum class StatusEnum { unpublished = 0, published = 1, draft = 2, testing = 3 };

/// What the asset service is told about the device and the player. It is read anew for every request.
class IRequestsHeadersProvider {
public:
    virtual ~IRequestsHeadersProvider() = default;

    virtual std::string KAID() const = 0;
    virtual std::string KUID() const = 0;
    /// In megabytes.
    virtual int RAM() const = 0;
    virtual std::string Platform() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string ScreenResolution() const = 0;
    virtual std::string Locale() const = 0;
    virtual std::string Status() const = 0;
};

class DefaultRequestsHeadersProvider final : public IRequestsHeadersProvider {
public:
    DefaultRequestsHeadersProvider(platform::IQuilAppController& appController,
                                   core::ILocalizationListener& localizationListener);

    std::string KAID() const override;
    std::string KUID() const override;
    int RAM() const override;
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override;
    std::string ScreenResolution() const override;
    std::string Locale() const override;
    std::string Status() const override;

private:
    Ref<platform::IQuilAppController> _appController;
    Ref<core::ILocalizationListener> _localizationListener;
};

/// The headers of the asset service's two requests.
struct RequestsHeaders {
    static HttpHeaders CreateForCoord(const IRequestsHeadersProvider& provider);
    static HttpHeaders CreateForResource(const IRequestsHeadersProvider& provider);
};

}  // namespace veltrix::net
