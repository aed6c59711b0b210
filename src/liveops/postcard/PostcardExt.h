#pragma once

#include <string>

#include "liveops/events/EventsRecords.h"
#include "liveops/postcard/PostcardRecords.h"

namespace veltrix::postcard {

/// The checks of an event's configuration entry.
struct MasterConfigEventExt {
    /// Awards and packages present, and one package of each of the four types; every failure is reported.
    static bool ValidatePostcard(const events::MasterConfigEvent* config);
    static bool IsPackageValid(const events::MasterConfigEvent& config, events::EventPackageType type);
    /// The handled failure of a configuration entry.
    static void HandleException(std::string_view subject, std::string_view message);
};

/// The checks that a balance must pass before an event runs on it. Errors are the texts the reports carry.
struct PostcardEventBalanceDataExt {
    static bool IsValid(const PostcardEventBalanceData* balance, std::string& error);
    static bool IsStagesAndAwardsValid(const PostcardEventBalanceData& balance, std::string& error);
    /// A square number of levels, 1 to 225; in the keys mode each level has a price.
    static bool IsStageValid(const PostcardEventBalanceStage* stage, uint32_t index, bool isThroughProgress,
                             std::string& error);
    static bool IsPaymentsValid(const PostcardEventBalanceData& balance, std::string& error);
};

struct PostcardEventRewardExt {
    static bool IsValid(const std::vector<PostcardEventBalanceReward>& rewards, std::string& error);
};

struct BalanceHelper {
    /// "postcard_balance" for segment 0, else "postcard_balance_{segment}".
    static std::string GetBalancePath(uint8_t segment, bool& isDefaultSegment);
};

}  // namespace veltrix::postcard
