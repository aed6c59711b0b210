#pragma once

#include <cstdint>
#include <string>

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
    static void NewTournament(const std::string& name, TournamentStateAnalytics state);
    static void TournamentCalibrationFinish(const std::string& name, int32_t games, int32_t scoreGroup,
                                            int32_t timeZone);
    static void TournamentFinish(const std::string& name, int32_t awardSum, int32_t placeSum, int32_t awardBest,
                                 int32_t placeBest);
    static void ContentError(const std::string& name);
    static void GameHandledException(const std::string& source, ExceptionReason reason, const std::string& object,
                                     const std::string& message);
};

}  // namespace veltrix::tournaments
