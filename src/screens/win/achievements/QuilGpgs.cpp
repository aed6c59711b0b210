/*
 * Runs sign-in attempts on the platform client, the first one from the constructor. Each answer
 * updates the success flag, goes to analytics and is then raised to the listeners.
 */
#include "screens/win/achievements/QuilGpgs.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "screens/win/achievements/AchievementsAnalytics.h"

namespace veltrix::screens {

using platform::SignInStatus;

QuilGpgs& QuilGpgs::Instance() {
    return Engine::State<QuilGpgs>();
}

QuilGpgs::QuilGpgs() {
    _platform.Activate();
    Authenticate("default", false);
}

void QuilGpgs::Authenticate(const std::string& placement, bool isManually) {
    // Listeners get their answer within this call, without a new attempt or another analytics
    // entry.
    if (_isSuccessAuthenticated) return OnGpgsAuthenticated.Raise(SignInStatus::Success);
    _startLoginTime = static_cast<float>(Time::RealNow());
    _platform.SignIn(isManually,
                     {this, [this, placement](SignInStatus status) { OnAuthenticationCallback(status, placement); }});
}

void QuilGpgs::OnAuthenticationCallback(SignInStatus status, const std::string& placement) {
    _isSuccessAuthenticated = status == SignInStatus::Success;
    GpgsAnalytics::SendAuthAction(status, placement);
    OnGpgsAuthenticated.Raise(status);
}

}  // namespace veltrix::screens
