/*
 * Posts the player's test groups to the server and turns the reply into a catalogue. A successful
 * reply goes through ReadAnswer and TryParse, and CreateDefaultConfig steps in when either finds
 * nothing usable. Parsing errors are reported and do not reach the caller as exceptions, so the
 * callback gets a catalogue or, for a failed request, nothing.
 */
#include "screens/store/catalogue/StoreFrontBackendApi.h"

#include <fmt/format.h>

#include "core/runtime/RoutineManager.h"
#include "engine/scene/Application.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "screens/store/StoreFrontIds.h"

namespace veltrix::screens {

using game_data::StoreFrontConfig;
using platform::HandledExceptionReason;

StoreFrontBackendApi::StoreFrontBackendApi(StoreFrontSettings settings, platform::IQuilAppController& appController,
                                           core::IJsonProvider& jsonProvider)
    : _settings(std::move(settings)),
      _appController(appController),
      _jsonProvider(jsonProvider),
      _webRequests(core::RoutineManager::Instance(), /*useGzipCompression=*/false) {}

void StoreFrontBackendApi::RequestConfig(const StoreFrontAbGroupsData& request, ConfigCallback callback) {
    const net::HttpHeaders headers{{"Accept", "application/json"},
                                   {"Content-Type", "application/json"},
                                   {"x-quil-kaid", _appController->Kaid()},
                                   {"x-quil-kuid", _appController->Kuid()},
                                   {"user-agent", "Skeinway/" + Application::Version()},
                                   {"keep-alive", fmt::format("timeout={}, max=1000", _settings.requestConfigTimeout)}};
    const auto onAnswer = [this, callback](const net::WebRequestResponse& response) {
        // An empty optional means only that the request failed. A successful reply with a broken
        // body still arrives as a catalogue, so the callback cannot tell the default one from the
        // server's.
        callback(response.success ? std::optional(ReadAnswer(response.GetText())) : std::nullopt);
    };
    _webRequests.Post(_settings.requestConfigUrl, _settings.requestConfigTimeout, headers,
                      ToBytes(WriteStoreFrontRequest(*_jsonProvider, request)), {this, onAnswer});
}

// The text "{}" parses, so it is returned as a catalogue with empty lists; empty text and "null"
// lead to the default.
StoreFrontConfig StoreFrontBackendApi::ReadAnswer(const std::string& body) const {
    if (body.empty()) {
        Report(HandledExceptionReason::no_data, "Empty response body");
        return CreateDefaultConfig();
    }
    const std::optional<StoreFrontConfig> config = TryParse(body, "JSON");
    return config ? *config : CreateDefaultConfig();
}

StoreFrontConfig StoreFrontBackendApi::CreateDefaultConfig() const {
    if (_settings.defaultConfig.empty()) {
        Report(HandledExceptionReason::no_data, "Default config JSON is empty");
        return {};
    }
    // Ends the chain of fallbacks: a second failure gives an empty catalogue, after a report of
    // its own.
    return TryParse(_settings.defaultConfig, "default config JSON").value_or(StoreFrontConfig());
}

std::optional<StoreFrontConfig> StoreFrontBackendApi::TryParse(const std::string& text, std::string_view what) const {
    try {
        // A null document gives no config and no exception, so it falls through to its own report.
        // Wrong types, numbers out of range and malformed text throw, and land in the catch below.
        if (auto config = ParseStoreFrontConfig(*_jsonProvider, text)) return config;
        Report(HandledExceptionReason::parse_error, fmt::format("Failed to parse {}: data is null", what));
    } catch (const std::exception& error) {
        Report(HandledExceptionReason::parse_error, fmt::format("Exception while parsing {}: {}", what, error.what()));
    }
    return std::nullopt;
}

void StoreFrontBackendApi::Report(HandledExceptionReason reason, const std::string& message) const {
    // The request's address goes with each report, even when the default text failed; the message
    // tells the two apart.
    platform::ErrorAnalytics::SendHandledException(store_ids::kLogTag, reason, _settings.requestConfigUrl, message);
}

}  // namespace veltrix::screens
