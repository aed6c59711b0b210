/*
 * Builds the headers that tell the server who is asking and why, and reads text and numbers back
 * out of an answer's headers. `AppInfoProvider` supplies the values that belong to the app,
 * `HeadersInfo` those that belong to the one request, and `BuildHeaders` joins them. A value that
 * is empty is mostly left out rather than sent blank.
 */
#include "liveops/tournaments/backend/RequestHeaders.h"

#include <charconv>

#include "engine/base/Enum.h"
#include "engine/scene/Application.h"
#include "liveops/tournaments/TournamentsSettings.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"

namespace veltrix::tournaments {

namespace {

void TryAddItem(std::string_view key, std::string value, net::HttpHeaders& headers) {
    if (!value.empty()) headers.Set(key, std::move(value));
}

}  // namespace

// `Kaid` and `Kuid` are asked for once, here, while the groups and the configured hours are asked
// for on each call, so a change in those reaches the next request.
AppInfoProvider::AppInfoProvider(platform::IQuilAppController& appController, platform::IQuilAbController& abController,
                                 const platform::IConfigController& config, const TournamentsSettings& settings)
    : _abController(abController),
      _config(config),
      _kaid(appController.Kaid()),
      _kuid(appController.Kuid()),
      _defaultBundleDataName(settings.DefaultBundleDataName),
      _useSwipeForLeaderboards(settings.UseSwipeForLeaderboards),
      _mediumEngineFont(settings.MediumEngineFont),
      _defaultEngineFont(settings.DefaultEngineFont) {}

std::string AppInfoProvider::AppVersion() const {
    return Application::Version();
}

std::vector<std::string> AppInfoProvider::ActualGroups() const {
    return _abController.ActualGroups();
}

int32_t AppInfoProvider::NextUpdateDefaultValueInHours() const {
    return _config.GetConfigValue<int32_t>(constants::config::kNextUpdateConfigKey,
                                           constants::config::kNextUpdateDefaultHours);
}

net::HttpHeaders RequestHeadersBuilder::BuildHeaders() const {
    net::HttpHeaders headers;
    const std::string version = _appInfo.AppVersion();
    TryAddItem("X-Quil-Kuid", _info.authToken, headers);
    TryAddItem("X-Quil-Kaid", _appInfo.Kaid(), headers);
    TryAddItem("X-Quil-Version", version, headers);
    headers.Set("user-agent", _appInfo.Kaid() + "/" + version);
    headers.Set("connection", "keep-alive");
    headers.Set("keep-alive", "timeout=600, max=1000");
    std::string groups;
    // The comma goes in only once there is text before it: "a" and "b" give "a,b". Without groups
    // the string stays empty and the header is left out.
    for (const std::string& group : _appInfo.ActualGroups()) groups += (groups.empty() ? "" : ",") + group;
    TryAddItem("X-Quil-Ab", std::move(groups), headers);
    TryAddItem("X-Quil-State", _info.lastState, headers);
    if (_info.reason != RequestReason::empty) headers.Set("X-Quil-Action", EnumName(_info.reason));
    TryAddItem("X-Quil-Tournament", _info.tournamentId, headers);
    // Neither -1, which stands for no failure, nor 0 is reported. Code 503 with the message "down"
    // gives "503,down"; without a message the code stands alone.
    if (_info.lastErrorCode > 0) {
        std::string error = std::to_string(_info.lastErrorCode);
        if (!_info.lastErrorMessage.empty()) error += "," + _info.lastErrorMessage;
        headers.Set("X-Quil-Last-Error", std::move(error));
    }
    return headers;
}

bool RequestHeadersBuilder::RetrieveStringHeader(const net::HttpHeaders* headers, std::string_view key,
                                                 std::string& value) {
    // `value` is overwritten in either case, and a header that is present but empty counts as
    // missing.
    const std::string* found = headers ? headers->Find(key) : nullptr;
    value = found ? *found : std::string();
    return !value.empty();
}

bool RequestHeadersBuilder::RetrieveLongHeader(const net::HttpHeaders* headers, std::string_view key, int64_t& value) {
    value = 0;
    const std::string* found = headers ? headers->Find(key) : nullptr;
    if (!found) return false;
    const char* end = found->data() + found->size();
    int64_t parsed = 0;
    const auto [at, error] = std::from_chars(found->data(), end, parsed);
    // The whole text has to be one number that fits 64 bits: "12 " fails because `at` stops before
    // the end, "+5" because `from_chars` takes no plus sign. `value` then stays 0.
    if (error != std::errc() || at != end || found->empty()) return false;
    value = parsed;
    return true;
}

}  // namespace veltrix::tournaments
