#include "liveops/tournaments/banner/TournamentsTimer.h"

#include <cmath>

#include <fmt/format.h>

#include "core/runtime/RoutineManager.h"
#include "core/time/KTime.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::tournaments {

// ---- TournamentsTimerFormatter -----------------------------------------------------------------------------------

kit::CountdownKeys TournamentsTimerFormatter::Keys() {
    return {.day = "tournaments_active_timer_d",
            .hour = "tournaments_active_timer_h",
            .minute = "tournaments_active_timer_m",
            .second = "tournaments_active_timer_s"};
}

void TournamentsTimerFormatter::Reset() {
    const kit::CountdownKeys keys = Keys();
    // Through the module's strings, unshaped: the label shapes Arabic itself, and shaped suffixes would be turned
    // twice.
    _shown.SetTexts(ui_helpers::Translate(keys.day), ui_helpers::Translate(keys.hour),
                    ui_helpers::Translate(keys.minute), ui_helpers::Translate(keys.second));
}

// The text is in reading order in every language: the labels it goes to shape and order Arabic themselves, so the
// second unit written first for Arabic here would be turned twice and read first.
std::optional<std::string> TournamentsTimerFormatter::Format(TimeSpan remaining) {
    if (remaining.TotalMinutes() < 0) return std::string();
    if (FormatDate(remaining)) return std::nullopt;
    // Western digits in every language: the game's strings never ask for Eastern Arabic ones.
    return fmt::format("{}{} {:02}{}", _shown.First(), _shown.FirstText(), _shown.Second(), _shown.SecondText());
}

bool TournamentsTimerFormatter::FormatDate(TimeSpan remaining) {
    // The span's own parts, each cut rather than rounded: 59 min 59.6 s is still "59m 59s".
    Period period = Period::Minutes;
    int first = remaining.Minutes();
    int second = remaining.Seconds();
    if (remaining.TotalMinutes() >= 1440) {
        period = Period::Days;
        first = remaining.Days();
        second = remaining.Hours();
    } else if (remaining.TotalMinutes() >= 60) {
        period = Period::Hours;
        first = remaining.Hours();
        second = remaining.Minutes();
    } else if (first == 0) {
        second = static_cast<int>(std::round(remaining.TotalSeconds()));
    }
    return !_shown.Take(period, first, second);
}

// ---- FormatterUtils ----------------------------------------------------------------------------------------------

FormatterUtils::FormatterUtils(localization::LocalizationControllerBase* localization) : _localization(localization) {
    if (_localization) _localization->OnLanguageChange.Subscribe(this, &FormatterUtils::Update);
    Update();
}

FormatterUtils::~FormatterUtils() {
    if (auto* strings = _localization.Get()) strings->OnLanguageChange.UnsubscribeAll(this);
}

void FormatterUtils::Update() {
    const kit::CountdownKeys keys = TournamentsTimerFormatter::Keys();
    const auto value = [this](const std::string& key) {
        const localization::LocalizationControllerBase* strings = _localization.Get();
        return strings ? strings->GetValueByKey(key) : localization::Localize(key);
    };
    // Unshaped: the labels these texts go to shape Arabic themselves, and shaped labels would be turned twice.
    _timeD = value(keys.day);
    _timeH = value(keys.hour);
    _timeM = value(keys.minute);
    _timeS = value(keys.second);
}

// One form, in reading order, for every language: the labels it goes to shape and order Arabic themselves, so the
// smaller unit written first for Arabic here would be turned twice and read first. Western digits in every language:
// the game's strings never ask for Eastern Arabic ones. Each unit is cut from the span, never rounded.
std::string FormatterUtils::FormatTime(TimeSpan duration) const {
    if (duration < TimeSpan()) return {};
    const double minutes = duration.TotalMinutes();
    if (minutes >= DayInMinutes) return fmt::format("{}{} {:02}{}", duration.Days(), _timeD, duration.Hours(), _timeH);
    if (minutes >= HourInMinutes)
        return fmt::format("{}{} {:02}{}", duration.Hours(), _timeH, duration.Minutes(), _timeM);
    return fmt::format("{}{} {:02}{}", duration.Minutes(), _timeM, duration.Seconds(), _timeS);
}

// ---- TournamentsTimer --------------------------------------------------------------------------------------------

ui::Element TournamentsTimer::Template(ui::TextOptions text, float additionalWidth) {
    return ui::View<TournamentsTimer>(&TournamentsTimer::Compose, additionalWidth, text);
}

ui::Element TournamentsTimer::Compose() {
    ui::TextOptions text = _textOptions;
    text.wrap = false;
    return ui::Element("Timer").Add(ui::Text("", text).Into(_text)).Height(24);
}

void TournamentsTimer::Initialize(std::shared_ptr<kit::ITimerFormatter> formatter) {
    const TournamentsController* controller = TournamentsController::Instance();
    _timeStampController = controller ? controller->TimeStamps() : nullptr;
    _formatter = formatter ? std::move(formatter) : std::make_shared<TournamentsTimerFormatter>();
}

void TournamentsTimer::StartTimer(DateTime finishTime, bool zerosOnFinish) {
    StopTimer(false);
    if (!_formatter) Initialize();
    GetNode()->SetActive(true);
    _formatter->Reset();
    _finishUtc = finishTime - Optimize::GetTimeZoneOffset();
    _text->GetNode()->SetActive(true);
    // On the routine host, not on this component: it goes on while the menu is hidden.
    _timer = engine::StartRoutine(core::RoutineManager::Instance(), Tick(zerosOnFinish));
    if (auto* strings = localization::LocalizationControllerBase::Instance())
        strings->OnLanguageChange.Subscribe(this, &TournamentsTimer::OnLanguageChanged);
}

void TournamentsTimer::StopTimer(bool andHide) {
    if (andHide) GetNode()->SetActive(false);
    if (!_timer.IsRunning()) return;
    _timer.Stop();
    _timer = {};
    DropLanguageSubscription();
}

void TournamentsTimer::DropLanguageSubscription() {
    if (auto* strings = localization::LocalizationControllerBase::Instance())
        strings->OnLanguageChange.UnsubscribeAll(this);
}

Routine TournamentsTimer::Tick(bool zerosOnFinish) {
    // A member routine ends with its label, wherever it runs.
    while (true) {
        const TimeSpan remaining = RemainingOnServerClock();
        if (zerosOnFinish && remaining < TimeSpan()) {
            UpdateText({});
            break;
        }
        UpdateText(remaining);
        if (remaining <= TimeSpan()) break;
        // To the next whole second rather than a flat second: a flat wait ends a frame late each time, and the late
        // ticks add up until a shown second is skipped. The server's clock is the device's moved by whole seconds, so
        // both turn at the device's next second.
        co_await engine::WaitRealSeconds(kit::SecondsToNextTick(_finishUtc - core::KTime::UtcNow()));
    }
    DropLanguageSubscription();
    OnTimerFinished.Raise();
}

TimeSpan TournamentsTimer::RemainingOnServerClock() const {
    const int64_t now =
        _timeStampController ? _timeStampController->ServerTimeStamp() : TimeStampController::DeviceUnixTime();
    return _finishUtc - DateTime::FromUnixSeconds(now);
}

void TournamentsTimer::OnLanguageChanged() {
    _formatter->Reset();
    // The device clock until the next tick, which shows the server's again.
    UpdateText(_finishUtc - core::KTime::UtcNow());
}

void TournamentsTimer::UpdateText(TimeSpan remaining) {
    const std::optional<std::string> text = _formatter->Format(remaining);
    if (!text) return;
    localization::ShowText(_text, *text);
    UpdateWidth();
}

void TournamentsTimer::UpdateWidth() {
    if (!isNeedChangeSize) return;
    if (!_isEnabled) {
        _needFixSize = true;
        return;
    }
    // The text fills the root, so the root alone takes the new width.
    GetNode()->SetWidth(_text->PreferredWidth() + _additionalWidth);
}

void TournamentsTimer::OnEnable() {
    _isEnabled = true;
    if (std::exchange(_needFixSize, false)) UpdateWidth();
}

}  // namespace veltrix::tournaments
