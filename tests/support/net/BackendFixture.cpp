/*
 * Makes the network services on demand and binds them in the test's context, so a test pays only
 * for those it uses and game code that looks one up gets the same object. It also restarts the
 * game against the same server and runs long waits in coarse frames.
 */
#include "support/net/BackendFixture.h"

#include "core/json/JsonProvider.h"
#include "core/text/ILocalizationListener.h"
#include "net/asset_service/RequestsHeaders.h"
#include "net/http/EngineWebRequestProvider.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"

namespace veltrix::test {

using platform::IConfigController;
using platform::IQuilAppController;

namespace {

// A listener fixed to English that never raises its event. The request headers use it, so the
// network needs no localization set up and reports "en" whatever language the strings are in.
class English final : public Object, public core::ILocalizationListener {
public:
    Event<const std::string&>& LocalizationChanged() override { return _changed; }
    std::string GetLanguageCode() const override { return "en"; }
    std::string GetDefaultLanguageCode() const override { return "en"; }
    bool IsArabic() const override { return false; }

private:
    Event<const std::string&> _changed;
};

// `make` runs only when nothing is bound under `Key`. A service that a test bound beforehand is
// therefore kept, and repeated calls return the same object.
template <class Key, class Make>
Key& BoundOnFirstUse(const Make& make) {
    if (!core::ProjectContext::GetInstance<Key>()) TestContext::Get().Bind<Key>(make());
    return core::ProjectContext::Require<Key>();
}

}  // namespace

net::KNetwork& BackendFixture::Network() {
    return BoundOnFirstUse<net::KNetwork>(
        [] { return std::make_shared<net::KNetwork>(Service<IQuilAppController>(), Service<IConfigController>()); });
}

net::ResourcesProvider& BackendFixture::Resources() {
    return BoundOnFirstUse<net::ResourcesProvider>([this] {
        auto headers = std::make_shared<net::DefaultRequestsHeadersProvider>(Service<IQuilAppController>(),
                                                                             Engine::State<English>());
        // Calls `Network()` while being made, so the first use of the resources also binds the
        // network if it was not there yet.
        return std::make_shared<net::ResourcesProvider>(Service<IConfigController>(), net::KGASServerLink(),
                                                        Engine::State<core::DocumentJsonProvider>(), headers,
                                                        Network());
    });
}

net::IWebRequestProvider& BackendFixture::WebRequests() {
    return BoundOnFirstUse<net::IWebRequestProvider>(
        [this] { return std::make_shared<net::EngineWebRequestProvider>(this, true); });
}

void BackendFixture::RestartGame() {
    RestartPlatform();
    // The restart leaves the transport without its route to the server. The server itself was not
    // restarted, so published content is still there.
    _server.Connect();
}

void BackendFixture::FastForward(double seconds) {
    constexpr float kStep = 0.25f;
    // Rounds up to whole frames: 1 second takes four, 0.3 takes two and so runs 0.5, and zero or
    // less takes none. A quarter is exact in binary, so the sum does not drift.
    for (double elapsed = 0; elapsed < seconds; elapsed += kStep) RunFrame(kStep);
}

}  // namespace veltrix::test
