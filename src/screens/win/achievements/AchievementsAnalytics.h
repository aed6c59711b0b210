#pragma once

#include <string>

#include "platform/game_service/GameServiceClient.h"
#include "screens/win/achievements/IKAchievement.h"

namespace veltrix::screens {

/// The events of the achievements.
struct AchievementsAnalytics {
    /// `id` is the kind's, `gpgId` the game service's.
    static void SendAchievementComplete(const std::string& id, const std::string& gpgId, AchievementType type);
};

/// The events of the sign-in to the game service.
struct GpgsAnalytics {
    static void SendAuthAction(platform::SignInStatus status, const std::string& placement);
};

}  // namespace veltrix::screens
