#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

namespace veltrix::platform {

enum class SignInStatus : int32_t { Success, InternalError, Canceled };

/// One achievement of the signed-in player, as the game service has it.
struct AchievementState {
    std::string id;
    bool isIncremental = false;
    int32_t currentSteps = 0;
    int32_t totalSteps = 0;
    bool isCompleted = false;
};

using AchievementStates = std::vector<AchievementState>;

/// The platform's game service: sign-in and achievements. Every completion comes in a later frame.
class GameServiceClient final : public Object {
public:
    static constexpr std::string_view kNativeClass = "com.tolvane.engine.GameService";
    /// Its data is {"request": number, "result": anything}.
    static constexpr const char* kAnswerMessage = "KGameServiceAnswer";

    /// Once, before anything else.
    void Activate();
    void SignIn(bool isInteractive, Callback<SignInStatus> onDone);
    bool IsAuthenticated() const;

    /// A failure gives no states.
    void LoadAchievements(Callback<const AchievementStates&> onDone);
    void SetStepsAtLeast(const std::string& id, int32_t steps, Callback<bool> onDone);
    void UnlockAchievement(const std::string& id, Callback<bool> onDone);
    void ShowAchievementsUI() const;

private:
    using Answer = std::function<void(const Json& result)>;

    /// Gives the request's number.
    int32_t Expect(Answer answer);
    void OnNativeMessage(const std::string& message, const std::string& data);

    std::map<int32_t, Answer> _pending;
    int32_t _lastRequest = 0;
};

}  // namespace veltrix::platform
