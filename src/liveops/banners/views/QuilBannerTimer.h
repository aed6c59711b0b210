#pragma once

#include "engine/base/Event.h"
#include "engine/ui/graphics/Label.h"
#include "ui/kit/format/CountdownFormatter.h"

namespace veltrix::banners {

struct TimerData {
    /// Compared with the device's local time as it stands, or with UTC when `endIsUtc`, which a change of zone does not
    /// move.
    DateTime endDate;
    std::shared_ptr<kit::ITimerFormatter> timerFormatter = std::make_shared<kit::CountdownFormatter>();
    /// Otherwise the timer stays, showing zeros, as the events' popups want.
    bool hidesWhenPast = true;
    bool endIsUtc = false;
};

/// Counts down in the label on or under its node, and hides the node once the time has passed, unless told not to.
class QuilBannerTimer : public Component {
public:
    /// With `additionalWidth`, the node is kept that much wider than the text.
    explicit QuilBannerTimer(std::optional<float> additionalWidth = {}) : _additionalWidth(additionalWidth) {}

    void Initialize(TimerData data) { _data = std::move(data); }
    void StartTimer();
    void StopTimer(bool andHide);

    Event<> TextUpdated;

private:
    Routine InnerTimer();
    void OnLanguageChanged();
    void UpdateText(TimeSpan remaining);
    TimeSpan Remaining() const;

    std::optional<float> _additionalWidth;
    std::optional<TimerData> _data;
    Ref<Label> _text;
    RoutineHandle _timer;
};

}  // namespace veltrix::banners
