#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "net/transport/HttpHeaders.h"

namespace veltrix::platform {
class IQuilAbController;
class IQuilAppController;
class IConfigController;
}  // namespace veltrix::platform

namespace veltrix::tournaments {

struct TournamentsSettings;
class TournamentsBundleData;

/// Why a request goes out; the name travels in "X-Quil-Action".
enum class RequestReason : int32_t { empty = 0, click = 1, game = 2, upgrade = 3, relogin = 4, session = 5 };

struct HeadersInfo {
    std::string authToken;
    std::string lastState;
    RequestReason reason = RequestReason::empty;
    std::string tournamentId;
    int32_t lastErrorCode = 0;
    std::string lastErrorMessage;
};

/// Application facts; the ids are taken once, when the module starts.
class AppInfoProvider {
public:
    AppInfoProvider(platform::IQuilAppController& appController, platform::IQuilAbController& abController,
                    const platform::IConfigController& config, const TournamentsSettings& settings);

    std::string AppVersion() const;
    std::vector<std::string> ActualGroups() const;
    const std::string& Kaid() const { return _kaid; }
    /// The module's user token.
    const std::string& Kuid() const { return _kuid; }
    const std::string& DefaultBundleDataName() const { return _defaultBundleDataName; }
    bool UseSwipeForLeaderboards() const { return _useSwipeForLeaderboards; }
    static constexpr int64_t kNextTimePopUpSkipInSeconds = 172800;
    /// Hours to the next "/2.0" request when the server names no time.
    int32_t NextUpdateDefaultValueInHours() const;
    /// A shipped game has no debug bundle: the module always loads the downloaded one.
    std::shared_ptr<TournamentsBundleData> DebugBundleData() const { return nullptr; }
    /// Nothing to set up: there is no editor session on the desktop.
    void ConfigureForEditor() {}
    /// The leaderboard name font: the settings' medium one when bold, else their default one; null when unset.
    const engine::FontPtr& GetNameFont(bool bold) const { return bold ? _mediumEngineFont : _defaultEngineFont; }

private:
    platform::IQuilAbController& _abController;
    const platform::IConfigController& _config;
    std::string _kaid;
    std::string _kuid;
    std::string _defaultBundleDataName;
    bool _useSwipeForLeaderboards;
    engine::FontPtr _mediumEngineFont;
    engine::FontPtr _defaultEngineFont;
};

/// The headers of one request.
class RequestHeadersBuilder {
public:
    RequestHeadersBuilder(HeadersInfo info, const AppInfoProvider& appInfo)
        : _info(std::move(info)), _appInfo(appInfo) {}

    net::HttpHeaders BuildHeaders() const;

    static bool RetrieveStringHeader(const net::HttpHeaders* headers, std::string_view key, std::string& value);
    /// False, with 0, when the header is missing or not a signed 64-bit decimal.
    static bool RetrieveLongHeader(const net::HttpHeaders* headers, std::string_view key, int64_t& value);

private:
    HeadersInfo _info;
    const AppInfoProvider& _appInfo;
};

}  // namespace veltrix::tournaments
