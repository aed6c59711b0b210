#include "liveops/tournaments/TournamentsAnalytics.h"

#include "engine/base/Enum.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::tournaments {

namespace {

platform::TolvaneAnalytics& Start(std::string_view event, const std::string& name) {
    return platform::TolvaneAnalytics::Create(event)
        .AddParam("id", name)
        .AddParam("module_ver", std::string(constants::kVersion));
}

}  // namespace

void TournamentsAnalytics::NewTournament(const std::string& name, TournamentStateAnalytics state) {
    Start("tournaments_new", name).AddParam("state", EnumName(state)).Send();
}

void TournamentsAnalytics::TournamentCalibrationFinish(const std::string& name, int32_t games, int32_t scoreGroup,
                                                       int32_t timeZone) {
    Start("tournaments_calibration_finish", name)
        .AddParam("loc", games)
        .AddParam("skill_group", scoreGroup)
        .AddParam("time_zone", timeZone)
        .Send();
}

void TournamentsAnalytics::TournamentFinish(const std::string& name, int32_t awardSum, int32_t placeSum,
                                            int32_t awardBest, int32_t placeBest) {
    Start("tournaments_finish", name)
        .AddParam("award_sum", awardSum)
        .AddParam("place_sum", placeSum)
        .AddParam("award_best", awardBest)
        .AddParam("place_best", placeBest)
        .Send();
}

void TournamentsAnalytics::ContentError(const std::string& name) {
    Start("tournaments_content_error", name).AddParam("content", "resources").Send();
}

void TournamentsAnalytics::GameHandledException(const std::string& source, ExceptionReason reason,
                                                const std::string& object, const std::string& message) {
    platform::TolvaneAnalytics& event = platform::TolvaneAnalytics::Create("game_handled_exception")
                                            .AddParam("source", source)
                                            .AddParam("reason", EnumName(reason))
                                            .AddParam("module", std::string(constants::kModuleName))
                                            .AddParam("version", std::string(constants::kVersion));
    if (!object.empty()) event.AddParam("object", object);
    if (!message.empty()) event.AddParam("message", message);
    event.Send();
}

}  // namespace veltrix::tournaments
