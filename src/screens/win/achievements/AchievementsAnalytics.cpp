/*
 * Sends an analytics event for a completed achievement and one for a sign-in attempt, with the
 * enum values turned into text first.
 */
#include "screens/win/achievements/AchievementsAnalytics.h"

#include "engine/base/Enum.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::screens {

using platform::SignInStatus;
using platform::TolvaneAnalytics;

namespace {

// The switch has no default, so a status outside the three cases falls through to "unknown" and
// the event is still sent with a result.
const char* ResultOf(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "success";
        case SignInStatus::InternalError: return "error";
        case SignInStatus::Canceled: return "canceled";
    }
    return "unknown";
}

}  // namespace

void AchievementsAnalytics::SendAchievementComplete(const std::string& id, const std::string& gpgId,
                                                    AchievementType type) {
    TolvaneAnalytics::SendEvent(
        "achievement_complete",
        {{"achievement_id", id}, {"achievement_gpg_id", gpgId}, {"achievement_type", EnumName(type)}});
}

void GpgsAnalytics::SendAuthAction(SignInStatus status, const std::string& placement) {
    TolvaneAnalytics::SendEvent("gpg_auth_action", {{"result", ResultOf(status)}, {"placement", placement}});
}

}  // namespace veltrix::screens
