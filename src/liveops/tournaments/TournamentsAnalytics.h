#pragma once

#include <cstdint>
#include <string>

#include "liveops/tournaments/data/TournamentsRecords.h"

namespace veltrix::tournaments {

enum class ExceptionReason : int32_t {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    no_file = 3,
    read_exception = 4,
    write_exception = 5,
    download_error = 6
};

enum class TournamentStateAnalytics : int32_t { active = 0, calibraion = 1, time_out = 2, no_internet = 3 };

/// The module's analytics; every tournament event carries its name as "id" and "module_ver".
struct TournamentsAnalytics {
    static void NewTournament(const std::string& name, const std::string& state);
    static void TournamentCalibrationFinish(const std::string& name, int32_t games, int32_t scoreGroup,
                                            int32_t timeZone);
    /// The four texts go out as they are; empty for no place or no medal.
    static void TournamentFinish(const std::string& name, const std::string& medalSum, const std::string& positionSum,
                                 const std::string& medalBest, const std::string& positionBest);
    static void ShowBannerFirst(const std::string& name, const std::string& bannerMode);
    static void DownLoadError(const std::string& name, const std::string& message);
    static void ContentError(const std::string& name);
    /// Without the tournament's name.
    static void Deeplink(const std::string& url, bool hasTournament);
    static void GameHandledException(const std::string& source, ExceptionReason reason, const std::string& object,
                                     const std::string& message);
    static void TournamentLockedPopupShow(const std::string& name, const std::string& placement, bool onMaintenance);
    static void TournamentLockedPopupAction(const std::string& name, const std::string& placement,
                                            const std::string& action, bool onMaintenance);
    /// "gold", "silver", "bronze", "copper" or "none".
    static std::string MedalName(TrophyType medal);
};

}  // namespace veltrix::tournaments
