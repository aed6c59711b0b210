#include "liveops/events_ui/common/CommonUiTimer.h"

#include <fmt/format.h>

#include "core/time/KTime.h"
#include "engine/scene/Node.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events_ui/core/TimerFormatter.h"
#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::events_ui {

void CommonUiTimer::Awake() {
    _text = GetNode()->GetComponentInChildren<Label>(true);
}

void CommonUiTimer::Initialize(uint32_t eventType, uint32_t eventId, std::string dayKey, std::string hourKey,
                               std::string minuteKey, std::string secondKey,
                               std::shared_ptr<kit::ITimerFormatter> formatter) {
    _eventType = eventType;
    _eventId = eventId;
    _name = GetNode()->Name();
    if (!formatter) {
        auto own = std::make_shared<TimerFormatter>();
        own->Initialize(eventType, eventId, std::move(dayKey), std::move(hourKey), std::move(minuteKey),
                        std::move(secondKey));
        formatter = std::move(own);
    } else if (auto* events = dynamic_cast<TimerFormatter*>(formatter.get())) {
        events->Initialize(eventType, eventId, std::move(dayKey), std::move(hourKey), std::move(minuteKey),
                           std::move(secondKey));
    }
    _formatter = std::move(formatter);
}

void CommonUiTimer::StartTimer(DateTime finishTime, bool zerosOnFinish) {
    StopTimer(false);
    if (!_text) _text = GetNode()->GetComponentInChildren<Label>(true);
    // The root is this node, always there; a template without its text has nothing to count in.
    if (!_text || !_formatter) {
        Report("Try start (show) timer without root object");
        return;
    }
    GetNode()->SetActive(true);
    _formatter->Reset();
    _finishTime = finishTime;
    // Before the routine, whose first step may already end it: subscribed after, a countdown that had finished would
    // still follow the language and blank its zeros.
    if (auto* strings = localization::LocalizationControllerBase::Instance()) {
        strings->OnLanguageChange.Subscribe(this, &CommonUiTimer::OnLanguageChanged);
    }
    // Not this component's own routine: it counts on while the popup is covered or its node inactive.
    _timer = engine::StartRoutine(this, Refresh(zerosOnFinish));
}

void CommonUiTimer::StopTimer(bool andHide) {
    if (andHide) GetNode()->SetActive(false);
    if (!_timer.IsRunning()) return;
    _timer.Stop();
    _timer = nullptr;
    Unsubscribe();
}

Routine CommonUiTimer::Refresh(bool zerosOnFinish) {
    if (_text) _text->GetNode()->SetActive(true);
    while (true) {
        if (!_text) {
            Report("Try timer iteration without root object");
            _timer = nullptr;
            Unsubscribe();
            co_return;
        }
        // The finish is a local date-time, read at its own date's offset: a change of summer time before it neither
        // adds nor takes an hour, as a difference of two wall-clock times would.
        const TimeSpan left = core::KTime::Until(_finishTime, false);
        if (zerosOnFinish && left < TimeSpan()) {
            UpdateText({});
            Unsubscribe();
            co_return;
        }
        UpdateText(left);
        if (left <= TimeSpan()) break;
        co_await WaitRealSeconds(1);
    }
    _timer = nullptr;
    Unsubscribe();
}

void CommonUiTimer::Report(std::string_view message) const {
    events::EventsCoreAnalytics::GameHandledExceptionInternal(
        fmt::format("UiTimer_{}_{}", _eventType, _eventId), events::ExceptionReason::no_data,
        _name.empty() ? GetNode()->Name() : _name, std::string(message));
}

void CommonUiTimer::OnLanguageChanged() {
    if (!_formatter) return;
    _formatter->Reset();
    UpdateText(core::KTime::Until(_finishTime, false));
}

void CommonUiTimer::Unsubscribe() {
    if (auto* strings = localization::LocalizationControllerBase::Instance()) {
        strings->OnLanguageChange.UnsubscribeAll(this);
    }
}

void CommonUiTimer::UpdateText(TimeSpan span) {
    const std::optional<std::string> text = _formatter->Format(span);
    if (!text || !_text) return;
    localization::ShowText(_text, *text);
    Resize();
}

void CommonUiTimer::OnEnable() {
    _isEnabled = true;
    if (_needFixSize) Resize();
}

void CommonUiTimer::Resize() {
    if (!_isNeedChangeSize || !_text) return;
    if (!_isEnabled) {
        _needFixSize = true;
        return;
    }
    _needFixSize = false;
    const float width = _text->PreferredWidth();
    _text->GetNode()->SetWidth(width);
    GetNode()->SetWidth(width + _additionalWidth);
}

}  // namespace veltrix::events_ui
