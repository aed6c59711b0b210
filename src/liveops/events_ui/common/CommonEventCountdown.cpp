#include "liveops/events_ui/common/CommonEventCountdown.h"

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"

namespace veltrix::events_ui {

void CommonEventCountdown::Initialize(uint32_t, uint32_t, kit::CountdownKeys keys) {
    _keys = std::move(keys);
}

void CommonEventCountdown::ConfigureTimers(uint32_t finishUnix) {
    DropWallClockTimer();
    banners::QuilBannerTimer* label = Label();
    const DateTime finish = core::FromUnixTimestamp(finishUnix);
    if (core::KTime::Now() > finish) {
        if (label) label->StopTimer(true);
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    if (label) {
        label->Initialize({.endDate = finish,
                           .timerFormatter = std::make_shared<kit::CountdownFormatter>(_keys),
                           .hidesWhenPast = false});
        label->StartTimer();
    }
    _timerData = events::EventsTimerBehaviour::SetupTimer(finish, {this, &CommonEventCountdown::TimerElapsed});
}

void CommonEventCountdown::TimerElapsed() {
    ManualHide();
    Elapsed.Raise();
}

void CommonEventCountdown::ManualHide() {
    DropWallClockTimer();
    if (banners::QuilBannerTimer* label = Label()) label->StopTimer(true);
    GetNode()->SetActive(false);
}

void CommonEventCountdown::Stop() {
    DropWallClockTimer();
    if (banners::QuilBannerTimer* label = Label()) label->StopTimer(false);
}

void CommonEventCountdown::DropWallClockTimer() {
    if (!_timerData) return;
    events::EventsTimerBehaviour::StopTimer(_timerData);
    _timerData = nullptr;
}

void CommonEventCountdown::OnDestroy() {
    DropWallClockTimer();
}

}  // namespace veltrix::events_ui
