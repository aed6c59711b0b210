#include <functional>

#include <gmock/gmock.h>

#include "liveops/awards/AwardsAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::awards {
namespace {

/// Every event of the module, with its parameters in the order they are sent.
class AwardsAnalyticsTest : public test::PlatformFixture {};

TEST_F(AwardsAnalyticsTest, EachEventSendsItsParametersInOrder) {
    const WholeEventCase cases[] = {
        {[] { AwardsAnalytics::Open(); }, "g_awards_open", R"({"module_ver":"2.7.1"})"},
        {[] { AwardsAnalytics::Action(AwardsActions::dc_calendar); }, "g_awards_action",
         R"({"action":"dc_calendar","module_ver":"2.7.1"})"},
        {[] { AwardsAnalytics::ToastShow(ToastType::offline); }, "awards_toast_show",
         R"({"type":"offline","module_ver":"2.7.1"})"},
        // Free space goes out in whole megabytes, cut down.
        {[] { AwardsAnalytics::DownloadSuccess(1101, 3, 5'000'000); }, "awards_download_success",
         R"({"uid":1101,"time_1s":3,"disk_space":4,"module_ver":"2.7.1"})"},
        {[] { AwardsAnalytics::DownloadError(1101, AwardsLoadFailReason::disk_space, "full", 2); },
         "awards_download_error",
         R"({"uid":1101,"reason":"disk_space","time_1s":2,"message":"full","module_ver":"2.7.1"})"},
        // A handled failure carries no "module_ver", and its object and message only when given.
        {[] { AwardsAnalytics::SendGameHandledException("Catalog", GameHandledException::read_exception); },
         "game_handled_exception",
         R"({"module":"awards","version":"2.7.1","source":"Catalog","reason":"read_exception"})"},
        {[] {
             AwardsAnalytics::SendGameHandledException("ModuleData", GameHandledException::read_exception, "path",
                                                       "file empty");
         },
         "game_handled_exception",
         R"({"module":"awards","version":"2.7.1","source":"ModuleData","reason":"read_exception",)"
         R"("object":"path","message":"file empty"})"},
    };
    ExpectEachSendsItsEvent(cases);
}

}  // namespace
}  // namespace veltrix::awards
