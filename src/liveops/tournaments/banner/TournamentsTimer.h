#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Ui.h"
#include "ui/kit/format/CountdownFormatter.h"

namespace veltrix::tournaments {

class TimeStampController;

/// The tournaments' two-unit countdown ("2d 05h"), with the module's unit keys. A tick that reads as the last one
/// gives nothing, so the label is rewritten only when a number or the units change.
class TournamentsTimerFormatter final : public kit::ITimerFormatter {
public:
    using Period = kit::TwoUnitCountdown::Period;

    static kit::CountdownKeys Keys();

    /// Takes the units' suffixes in the current language; until the next reset they stay as they are.
    void Reset() override;
    /// The empty text below zero; nothing while both numbers and the units stay.
    std::optional<std::string> Format(TimeSpan remaining) override;
    /// Picks the units and their numbers; true when they are as last time.
    bool FormatDate(TimeSpan remaining);

private:
    kit::TwoUnitCountdown _shown;
};

/// Any countdown of the module as one text; a negative span gives the empty text. The unit texts are looked up at
/// every call, so a change of language shows in the next text. The text stays in reading order in every language:
/// labels join and order right-to-left text themselves when it is shown (`localization::ShowText`).
struct FormatterUtils {
    static std::string FormatTime(TimeSpan duration);
};

/// The module's countdown label: the time left until a finish on the tournaments server's clock, redrawn once a real
/// second, with `OnTimerFinished` at zero. The tick runs on the routine host, so it goes on while the label is hidden.
class TournamentsTimer final : public Component {
public:
    /// `additionalWidth` keeps the label's root that much wider than its text.
    static ui::Element Template(ui::TextOptions text, float additionalWidth = 24);

    explicit TournamentsTimer(float additionalWidth = 24, ui::TextOptions text = {})
        : _additionalWidth(additionalWidth), _textOptions(text) {}

    /// Without it the label keeps the width its template gave it.
    bool isNeedChangeSize = true;

    void Initialize(std::shared_ptr<kit::ITimerFormatter> formatter = {});
    /// The finish is a local date-time, as `Optimize::ConvertFromUnixTimestamp` gives it.
    void StartTimer(DateTime finishTime, bool zerosOnFinish);
    void StopTimer(bool andHide);
    bool IsRunning() const { return _timer.IsRunning(); }
    Label* Text() const { return _text; }

    Event<> OnTimerFinished;

private:
    ui::Element Compose();
    void OnEnable() override;
    void OnDisable() override { _isEnabled = false; }
    void OnDestroy() override { StopTimer(false); }

    Routine Tick(bool zerosOnFinish);
    void OnLanguageChanged();
    void UpdateText(TimeSpan remaining);
    void UpdateWidth();
    void DropLanguageSubscription();
    TimeSpan RemainingOnServerClock() const;

    float _additionalWidth;
    ui::TextOptions _textOptions;
    Ref<Label> _text;
    TimeStampController* _timeStampController = nullptr;
    std::shared_ptr<kit::ITimerFormatter> _formatter;
    /// In UTC, so that a zone that changes while it counts moves it not.
    DateTime _finishUtc;
    RoutineHandle _timer;
    bool _isEnabled = false;
    bool _needFixSize = false;
};

}  // namespace veltrix::tournaments
