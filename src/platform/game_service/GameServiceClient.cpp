/*
 * Talks to the native game service by numbered requests. A call that needs an answer stores its
 * callback under a fresh number and sends that number along; the answer comes back later as a JSON
 * message with the same number, which picks the callback out again. The listener must be
 * registered first, since answers arrive by no other way.
 */
#include "platform/game_service/GameServiceClient.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {
namespace {

IAndroidNativeInvoker& Service() {
    return AndroidInvoker::OpenClass(GameServiceClient::kNativeClass);
}

AchievementStates ReadStates(const Json& list) {
    AchievementStates states;
    for (const Json& state : list) {
        // An entry that is no object is skipped, because `value` throws on it. An object that
        // lacks a field gets the default given here.
        if (!state.is_object()) continue;
        states.push_back({state.value("id", ""), state.value("incremental", false), state.value("steps", 0),
                          state.value("total", 0), state.value("completed", false)});
    }
    return states;
}

}  // namespace

void GameServiceClient::Activate() {
    QuilDispatcher::RegisterListener({this, &GameServiceClient::OnNativeMessage});
}

void GameServiceClient::SignIn(bool isInteractive, Callback<SignInStatus> onDone) {
    const auto answer = [onDone](const Json& status) {
        // A result that is no integer, null included, is reported as `InternalError`, so the
        // caller still hears back.
        onDone(status.is_number_integer() ? status.get<SignInStatus>() : SignInStatus::InternalError);
    };
    Service().CallStatic("SignIn", Expect(answer), isInteractive);
}

bool GameServiceClient::IsAuthenticated() const {
    return Service().CallStatic<bool>("IsAuthenticated");
}

void GameServiceClient::LoadAchievements(Callback<const AchievementStates&> onDone) {
    Service().CallStatic("LoadAchievements", Expect([onDone](const Json& list) { onDone(ReadStates(list)); }));
}

void GameServiceClient::SetStepsAtLeast(const std::string& id, int32_t steps, Callback<bool> onDone) {
    // Only the JSON boolean true counts as success; null, 1 or "true" gives false.
    Service().CallStatic("SetStepsAtLeast", Expect([onDone](const Json& done) { onDone(done == true); }), id, steps);
}

void GameServiceClient::UnlockAchievement(const std::string& id, Callback<bool> onDone) {
    Service().CallStatic("UnlockAchievement", Expect([onDone](const Json& done) { onDone(done == true); }), id);
}

void GameServiceClient::ShowAchievementsUI() const {
    Service().CallStatic("ShowAchievementsUI");
}

// Numbers start at 1, which leaves 0 to stand for an answer without a request number. As an
// argument of the native call, this runs before it, so the callback is already stored when the
// request goes out.
int32_t GameServiceClient::Expect(Answer answer) {
    _pending[++_lastRequest] = std::move(answer);
    return _lastRequest;
}

void GameServiceClient::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message != kAnswerMessage) return;
    Json answer = engine::TryParseJson(data);
    if (!answer.is_object()) return;
    // The entry leaves the map before its callback runs, so a repeated answer finds nothing and
    // the callback may start new requests. An answer without a result passes null on.
    if (const auto request = _pending.extract(answer.value("request", 0))) request.mapped()(answer["result"]);
}

}  // namespace veltrix::platform
