#pragma once

#include "net/http/EngineWebRequestProvider.h"
#include "platform/analytics/HandledExceptionReason.h"
#include "platform/app/IQuilAppController.h"
#include "screens/store/StoreFrontSettings.h"
#include "screens/store/catalogue/StoreFrontJson.h"

namespace veltrix::screens {

/// Asks the server for the catalogue.
class StoreFrontBackendApi final : public Object {
public:
    using ConfigCallback = Callback<const std::optional<game_data::StoreFrontConfig>&>;

    StoreFrontBackendApi(StoreFrontSettings settings, platform::IQuilAppController& appController,
                         core::IJsonProvider& jsonProvider);

    /// Gives nothing when the request fails, and the default catalogue when the answer cannot be read.
    void RequestConfig(const StoreFrontAbGroupsData& request, ConfigCallback callback);
    /// An empty catalogue when the built-in one cannot be read.
    game_data::StoreFrontConfig CreateDefaultConfig() const;

private:
    game_data::StoreFrontConfig ReadAnswer(const std::string& body) const;
    /// `what` names the text in the report of a failure.
    std::optional<game_data::StoreFrontConfig> TryParse(const std::string& text, std::string_view what) const;
    void Report(platform::HandledExceptionReason reason, const std::string& message) const;

    StoreFrontSettings _settings;
    Ref<platform::IQuilAppController> _appController;
    Ref<core::IJsonProvider> _jsonProvider;
    net::EngineWebRequestProvider _webRequests;
};

}  // namespace veltrix::screens
