/*
 * Gathers what the providers want shown, keeps one notification for each second and hands the
 * result to the device. Permission comes first: a granted answer makes the implementation and sets
 * _isEnabled, and scheduling and cancelling check that flag before they touch the implementation.
 * From then on the focus drives it, and each round of scheduling moves the profile's index on, so
 * that the next absence gets other texts.
 */
#include "game_services/notifications/LocalNotificationScheduler.h"

#include <fmt/format.h>

#include "core/runtime/MainThreadDispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Application.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/notifications/LocalNotificationSchedulerAndroid.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::game_services {

LocalNotificationScheduler::LocalNotificationScheduler(platform::IQuilUtils& quilUtils,
                                                       game_data::UserProfileManager& userProfileManager)
    : _quilUtils(quilUtils), _userProfileManager(userProfileManager) {
    Application::FocusChanged().Subscribe(this, &LocalNotificationScheduler::OnFocusChanged);
}

bool LocalNotificationScheduler::Remove(const ILocalNotificationProvider* provider) {
    const auto found = std::ranges::find(_providers, provider, &Ref<ILocalNotificationProvider>::Get);
    if (found == _providers.end()) return false;
    _providers.erase(found);
    return true;
}

void LocalNotificationScheduler::RequestPermissions(Action onAnswer) {
    // Asked again before the answer: the one answer serves both, since its arrival ends the listening.
    _awaitingAnswer.push_back(std::move(onAnswer));
    if (_awaitingAnswer.size() > 1) return;
    _quilUtils->RegisterForRemoteNotifications();
    // The answer may come on the native message thread; the state, the focus and the callers live on the main one.
    _quilUtils->RequestForNotificationsResult.Subscribe(this, [this](bool isGranted) {
        core::MainThreadDispatcher::EnqueueStatic({this, [this, isGranted] { OnPermissionResult(isGranted); }});
    });
    _quilUtils->RequestPermissionForNotifications();
}

void LocalNotificationScheduler::OnPermissionResult(bool isGranted) {
    // A second answer posted before the first was taken comes after the listening ended, so it is not heard.
    if (_awaitingAnswer.empty()) return;
    // Unsubscribed before the callers run, so that one of them can ask again and subscribe afresh.
    _quilUtils->RequestForNotificationsResult.UnsubscribeAll(this);
    _isEnabled = isGranted;
    if (isGranted) {
        _implementation = std::make_unique<LocalNotificationSchedulerAndroid>(
            Application::Identifier(), Application::ProductName(), Application::ProductName());
        // Clears what an earlier run left on the device. It needs the flag and the implementation
        // set above, or it would do nothing.
        CancelNotifications();
    }
    // The list is emptied before the first call, so a caller that asks again starts a new request
    // instead of growing the list being walked.
    for (const Action& onAnswer : std::exchange(_awaitingAnswer, {})) onAnswer();
}

void LocalNotificationScheduler::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        CancelNotifications();
    } else {
        ScheduleNotifications();
    }
}

void LocalNotificationScheduler::ScheduleNotifications() {
    if (!_isEnabled) return;
    // Without this, a second call in a row would leave the previous batch on the device as well.
    CancelNotifications();

    OrderedMap<int64_t, LocalNotificationData> bySecond;
    // Walks a copy, so a provider may add or remove one while it is being asked.
    for (const Ref<ILocalNotificationProvider>& provider : std::vector(_providers)) {
        if (!provider) continue;
        for (const LocalNotificationData& data : provider->GetNotifications()) {
            // The division drops the fraction: 18:58:00.2 and 18:58:00.9 share a key.
            const int64_t second = data.timeToShow.ticks / TimeSpan::kTicksPerSecond;
            // An entry already there stays and is compared with the new one. Priority 4 replaces
            // 0, but of two equals the one that came first is kept.
            LocalNotificationData& kept = bySecond.emplace(second, data).first->second;
            if (kept.priority < data.priority) kept = data;
        }
    }

    for (const auto& [second, data] : bySecond) {
        Log::Info(fmt::format("{} {}", kTag, data.ToString()));
        _scheduled.insert_or_assign(_implementation->ScheduleNotification(data), data);
    }
    // Moved on only after the providers have read it, even if they gave nothing. After 255 it goes
    // back to 0.
    _userProfileManager->SetNotificationIndex(static_cast<uint8_t>(_userProfileManager->NotificationIndex() + 1));
}

void LocalNotificationScheduler::CancelNotifications() {
    if (!_isEnabled) return;
    _implementation->CancelAll();
    _scheduled.clear();
}

}  // namespace veltrix::game_services
