#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/Label.h"
#include "ui/kit/format/CountdownFormatter.h"

namespace veltrix::events_ui {

/// The finish of a countdown and the string keys of its units.
struct CommonUiTimerSettings {
    DateTime finishDateTime;
    std::string locDKey = "um_timer_d";
    std::string locHKey = "um_timer_h";
    std::string locMKey = "um_timer_m";
    std::string locSKey = "um_timer_s";
};

/// The popups' countdown: the time left in its two largest units with the event's own unit texts, refreshed once a
/// real second, in a frame that its node (the root) keeps wider than the text.
class CommonUiTimer final : public Component {
public:
    static constexpr float kAdditionalWidth = 24;

    explicit CommonUiTimer(float additionalWidth = kAdditionalWidth, bool isNeedChangeSize = true)
        : _additionalWidth(additionalWidth), _isNeedChangeSize(isNeedChangeSize) {}

    /// Without a formatter, the events' own.
    void Initialize(uint32_t eventType, uint32_t eventId, std::string dayKey, std::string hourKey,
                    std::string minuteKey, std::string secondKey,
                    std::shared_ptr<kit::ITimerFormatter> formatter = nullptr);
    /// With `zerosOnFinish` the label shows zeros once the time is up; otherwise it goes blank.
    void StartTimer(DateTime finishTime, bool zerosOnFinish);
    void StopTimer(bool andHide);
    bool IsRunning() const { return _timer.IsRunning(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _isEnabled = false; }
    void OnDestroy() override { StopTimer(false); }
    Routine Refresh(bool zerosOnFinish);
    void Report(std::string_view message) const;
    void OnLanguageChanged();
    void Unsubscribe();
    void UpdateText(TimeSpan span);
    void Resize();

    float _additionalWidth;
    bool _isNeedChangeSize;
    /// The root is the node; its text is the first label under it.
    Ref<Label> _text;
    std::shared_ptr<kit::ITimerFormatter> _formatter;
    DateTime _finishTime;
    RoutineHandle _timer;
    bool _isEnabled = false;
    /// A resize waits for the next enable.
    bool _needFixSize = false;
    uint32_t _eventType = 0;
    uint32_t _eventId = 0;
    std::string _name;
};

}  // namespace veltrix::events_ui
