/*
 * Runs a routine that shows the time left until a date and sleeps until the next tick, with a text
 * that is rebuilt when the language changes. The data must be set before `StartTimer`, which
 * otherwise does nothing. The language handler lives no longer than the routine: both `StopTimer`
 * and the routine's own end drop it.
 */
#include "ui/widgets/header/QuilWidgetTimer.h"

#include "core/runtime/RoutineManager.h"
#include "core/time/KTime.h"
#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::widgets {

namespace {

constexpr float kIconWidth = 16;
constexpr float kSpace = 4;

}  // namespace

ui::Element QuilWidgetTimer::Template(bool updateSize) {
    return ui::View<QuilWidgetTimer>(&QuilWidgetTimer::Compose, updateSize);
}

ui::Element QuilWidgetTimer::Compose() {
    const ui::TextOptions style{
        .size = 14, .weight = FontWeight::Bold, .color = Color::White(), .align = TextAlignment::Left, .wrap = false};
    return ui::Element("Timer")
        .Add(ui::Icon("schedule", kIconWidth, Color::White()).NeverMirrored().At(Align::Left),
             ui::Text("", style).Inset({kIconWidth + kSpace, 0, 0, 0}).Into(_text))
        .Size(120, 28)
        .Into(_root)
        .Into(_canvasGroup);
}

void QuilWidgetTimer::StartTimer() {
    if (!_data) return;
    // Ends an earlier run first, so that a restart doesn't leave two routines writing to one
    // label.
    StopTimer(false);
    _root->SetActive(true);
    _data->timerFormatter->Reset();

    _subscription = std::make_unique<Object>();
    if (auto* strings = localization::LocalizationControllerBase::Instance()) {
        strings->OnLanguageChange.Subscribe(_subscription.get(), [this] { OnLanguageChanged(); });
    }
    _timer = core::RoutineManager::StartCor(InnerTimer());
}

void QuilWidgetTimer::StopTimer(bool andHide) {
    if (andHide) _root->SetActive(false);
    _timer.Stop();
    _subscription.reset();
}

Routine QuilWidgetTimer::InnerTimer() {
    while (_data) {
        const TimeSpan left = TimeLeft();
        UpdateText(std::max(left, TimeSpan()));
        if (left < TimeSpan()) _root->SetActive(false);
        if (left <= TimeSpan()) break;
        // Measured afresh, because updating the text and its listeners has taken time since `left`
        // was read.
        co_await WaitSeconds(kit::SecondsToNextTick(TimeLeft()));
    }
    _subscription.reset();
}

void QuilWidgetTimer::OnLanguageChanged() {
    if (!_data) return;
    // Resetting and formatting at once spares the new language the wait for the next tick.
    _data->timerFormatter->Reset();
    UpdateText(TimeLeft());
}

TimeSpan QuilWidgetTimer::TimeLeft() const {
    return core::KTime::Until(_data->endDate, _data->endIsUtc);
}

void QuilWidgetTimer::UpdateText(TimeSpan left) {
    const std::optional<std::string> text = _data->timerFormatter->Format(left);
    if (!text) return;
    localization::ShowText(_text, *text);
    UpdateSize();
    // Raised after the resize, so that listeners can read the new width.
    TextUpdated.Raise();
}

void QuilWidgetTimer::UpdateSize() {
    // A text 60 wide makes the timer 60 + 16 + 4 = 80 wide.
    if (_updateSize) _root->SetWidth(_text->PreferredWidth() + kIconWidth + kSpace);
}

}  // namespace veltrix::widgets
