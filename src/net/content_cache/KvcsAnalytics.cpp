#include "net/content_cache/KvcsAnalytics.h"

#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::net {

namespace {

constexpr std::string_view kModule = "kvcs";
constexpr std::string_view kVersion = "1.3.0";

platform::TolvaneAnalytics& CreateEvent(std::string_view name) {
    return platform::TolvaneAnalytics::Create(name).AddParam("module", kModule).AddParam("version", kVersion);
}

}  // namespace

void KvcsAnalytics::SendGameHandledException(Reason reason, std::optional<std::string_view> object,
                                             std::optional<std::string_view> message) {
    CreateEvent("game_handled_exception")
        .AddParam("source", kModule)
        .AddParam("reason", reason)
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .Send();
}

void KvcsAnalytics::SendCrcFailed(std::string_view path, uint32_t expectedCrc, uint32_t computedCrc,
                                  std::string_view cdn) {
    CreateEvent("kvcs_crcfail")
        .AddParam("path", path)
        .AddParam("exp_crc", expectedCrc)
        .AddParam("calc_crc", computedCrc)
        .AddParam("cdn", cdn)
        .Send();
}

}  // namespace veltrix::net
