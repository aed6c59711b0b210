#pragma once

#include "engine/base/Event.h"
#include "platform/game_service/GameServiceClient.h"

namespace veltrix::screens {

/// Signs the player in to the game service, and reports each attempt.
class QuilGpgs final : public Object {
public:
    /// Its first use starts a silent attempt.
    static QuilGpgs& Instance();

    QuilGpgs();

    platform::GameServiceClient& Platform() { return _platform; }
    bool IsAuthenticated() const { return _platform.IsAuthenticated(); }
    /// Once an attempt has succeeded, this only announces that success again.
    void Authenticate(const std::string& placement, bool isManually);

    Event<platform::SignInStatus> OnGpgsAuthenticated;

private:
    void OnAuthenticationCallback(platform::SignInStatus status, const std::string& placement);

    platform::GameServiceClient _platform;
    bool _isSuccessAuthenticated = false;
    /// Real seconds since the run began, when the last attempt started.
    float _startLoginTime = 0;
};

}  // namespace veltrix::screens
