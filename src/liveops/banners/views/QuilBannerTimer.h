#pragma once

#include "engine/base/Event.h"
#include "engine/ui/graphics/Label.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "ui/kit/format/CountdownFormatter.h"

namespace veltrix::banners {

/// A banner's countdown in its two largest units, in the game's language.
class QuilBannerTimerFormatter final : public kit::ITimerFormatter {
public:
    /// Takes the language controller that is up now.
    explicit QuilBannerTimerFormatter(kit::CountdownKeys keys = {});

    /// Reads the language and the unit texts again.
    void Reset() override;
    std::optional<std::string> Format(TimeSpan remaining) override;

private:
    std::string GetLocalizationForKey(const std::string& key) const;

    /// Null once it is gone: the texts are then empty.
    Ref<localization::LocalizationControllerBase> _localization;
    kit::CountdownKeys _keys;
    bool _isArabic = false;
    bool _useHindu = false;
    kit::TwoUnitCountdown _shown;
};

struct TimerData {
    /// Compared with the device's local time as it stands, or with UTC when `endIsUtc`, which a change of zone does not
    /// move.
    DateTime endDate;
    std::shared_ptr<kit::ITimerFormatter> timerFormatter = std::make_shared<QuilBannerTimerFormatter>();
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
