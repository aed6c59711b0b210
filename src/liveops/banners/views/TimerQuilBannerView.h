#pragma once

#include "liveops/banners/views/QuilBannerTimer.h"
#include "liveops/banners/views/QuilBannerViewBase.h"

namespace veltrix::banners {

struct QuilBannerTimerData : BannerData {
    QuilBannerTimerData(bool wasShownBefore, core::QuilId quilId, uint32_t startDate, uint32_t timerTarget)
        : BannerData(wasShownBefore, quilId, startDate), timerTarget(timerTarget) {}
    QuilBannerTimerData(bool wasShownBefore, QuilBannerId id, uint32_t startDate, uint32_t timerTarget)
        : BannerData(wasShownBefore, id, startDate), timerTarget(timerTarget) {}
    QuilBannerTimerData(int priority, bool wasShownBefore, QuilBannerId id, uint32_t startDate, uint32_t timerTarget)
        : BannerData(priority, wasShownBefore, id, startDate), timerTarget(timerTarget) {}

    DateTime TimerTargetDate() const { return DateTime::FromUnixSeconds(timerTarget); }

    uint32_t timerTarget;
};

/// A banner with a countdown. Its data must be a `QuilBannerTimerData`.
class TimerQuilBannerView : public QuilBannerViewBase {
public:
    bool IsFirstShow() const override { return !GetBannerData()->wasShownBefore; }

protected:
    // The target is a moment, so it is counted down against UTC: a local clock would put it off by the zone.
    void OnInitialize(BannerData& data) override {
        _timer->Initialize({.endDate = dynamic_cast<QuilBannerTimerData&>(data).TimerTargetDate(), .endIsUtc = true});
    }
    void OnShow() override { _timer->StartTimer(); }
    void OnHide() override {
        if (_timer) _timer->StopTimer(false);
    }

    Ref<QuilBannerTimer> _timer;
};

}  // namespace veltrix::banners
