/*
 * Builds the awards module's analytics events, one method to an event. Most methods add their own
 * parameters to a builder and hand it to SendWithVersion, which adds the module's version and
 * sends it. SendGameHandledException sends its event itself, with its own set of keys. Enum values
 * go out as enumerator names, so renaming an enumerator changes the reported data.
 */
#include "liveops/awards/AwardsAnalytics.h"

#include "engine/base/Enum.h"
#include "liveops/awards/AwardsConstants.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::awards {

namespace {

constexpr std::string_view kModuleVersion = "module_ver";

// The last step of an event: parameters must be on the builder before this call, since it ends in
// Send.
void SendWithVersion(platform::TolvaneAnalytics& builder) {
    builder.AddParam(kModuleVersion, std::string(constants::kVersionStr)).Send();
}

}  // namespace

void AwardsAnalytics::Open() {
    SendWithVersion(platform::TolvaneAnalytics::Create("g_awards_open"));
}

void AwardsAnalytics::Action(AwardsActions action) {
    SendWithVersion(platform::TolvaneAnalytics::Create("g_awards_action").AddParam("action", EnumName(action)));
}

void AwardsAnalytics::ToastShow(ToastType type) {
    SendWithVersion(platform::TolvaneAnalytics::Create("awards_toast_show").AddParam("type", EnumName(type)));
}

// Free space goes out in whole mebibytes, rounded down: 5,000,000 bytes are sent as 4, and
// anything under 1,048,576 as 0.
void AwardsAnalytics::DownloadSuccess(int64_t uid, int64_t seconds, int64_t freeBytes) {
    SendWithVersion(platform::TolvaneAnalytics::Create("awards_download_success")
                        .AddParam("uid", uid)
                        .AddParam("time_1s", seconds)
                        .AddParam("disk_space", freeBytes / 1'048'576));
}

// Uses the same "uid" and "time_1s" keys as the success event, so the two can be compared by award
// and duration.
void AwardsAnalytics::DownloadError(int64_t uid, AwardsLoadFailReason reason, const std::string& message,
                                    int64_t seconds) {
    SendWithVersion(platform::TolvaneAnalytics::Create("awards_download_error")
                        .AddParam("uid", uid)
                        .AddParam("reason", EnumName(reason))
                        .AddParam("time_1s", seconds)
                        .AddParam("message", message));
}

// The event's name does not tell which module raised it, so the module's short name goes along,
// and the version is sent under "version" here.
void AwardsAnalytics::SendGameHandledException(std::string_view source, GameHandledException reason,
                                               const std::string& object, const std::string& message) {
    platform::TolvaneAnalytics::Create("game_handled_exception")
        .AddParam("module", std::string(constants::kPackageShortName))
        .AddParam("version", std::string(constants::kVersionStr))
        .AddParam("source", std::string(source))
        .AddParam("reason", EnumName(reason))
        .AddOptionalParam("object", !object.empty(), object)
        .AddOptionalParam("message", !message.empty(), message)
        .Send();
}

}  // namespace veltrix::awards
