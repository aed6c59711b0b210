#include "screens/win/achievements/QuilGpgs.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::screens {

using platform::SignInStatus;

namespace {

const char* ResultOf(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "success";
        case SignInStatus::InternalError: return "error";
        case SignInStatus::Canceled: return "canceled";
    }
    return "unknown";
}

}  // namespace

QuilGpgs& QuilGpgs::Instance() {
    return Engine::State<QuilGpgs>();
}

QuilGpgs::QuilGpgs() {
    _platform.Activate();
    Authenticate("default", false);
}

void QuilGpgs::Authenticate(const std::string& placement, bool isManually) {
    if (_isSuccessAuthenticated) return OnGpgsAuthenticated.Raise(SignInStatus::Success);
    _startLoginTime = static_cast<float>(Time::RealNow());
    _platform.SignIn(isManually,
                     {this, [this, placement](SignInStatus status) { OnAuthenticationCallback(status, placement); }});
}

void QuilGpgs::OnAuthenticationCallback(SignInStatus status, const std::string& placement) {
    _isSuccessAuthenticated = status == SignInStatus::Success;
    platform::TolvaneAnalytics::SendEvent("gpg_auth_action", {{"result", ResultOf(status)}, {"placement", placement}});
    OnGpgsAuthenticated.Raise(status);
}

}  // namespace veltrix::screens
