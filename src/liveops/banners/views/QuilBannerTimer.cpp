#include "liveops/banners/views/QuilBannerTimer.h"

#include "core/time/KTime.h"
#include "engine/scene/Node.h"
#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::banners {

QuilBannerTimerFormatter::QuilBannerTimerFormatter(kit::CountdownKeys keys)
    : _localization(localization::LocalizationControllerBase::Instance()), _keys(std::move(keys)) {}

void QuilBannerTimerFormatter::Reset() {
    _isArabic = _localization && _localization->IsArabic();
    _useHindu = _localization && _localization->UseHindu();
    _shown.SetTexts(GetLocalizationForKey(_keys.day), GetLocalizationForKey(_keys.hour),
                    GetLocalizationForKey(_keys.minute), GetLocalizationForKey(_keys.second));
}

std::optional<std::string> QuilBannerTimerFormatter::Format(TimeSpan remaining) {
    return _shown.Show(remaining, _isArabic, _useHindu);
}

std::string QuilBannerTimerFormatter::GetLocalizationForKey(const std::string& key) const {
    return _localization ? _localization->GetValueByKey(key) : std::string();
}

void QuilBannerTimer::StartTimer() {
    if (!_data) return;
    StopTimer(false);
    _text = GetNode()->GetComponentInChildren<Label>(true);
    _text->GetNode()->SetActive(true);
    GetNode()->SetActive(true);
    _data->timerFormatter->Reset();
    if (auto* strings = localization::LocalizationControllerBase::Instance()) {
        strings->OnLanguageChange.Subscribe(this, &QuilBannerTimer::OnLanguageChanged);
    }
    // Not this component's own routine: it counts on while the menu is hidden.
    _timer = engine::StartRoutine(this, InnerTimer());
}

void QuilBannerTimer::StopTimer(bool andHide) {
    if (andHide) GetNode()->SetActive(false);
    _timer.Stop();
    if (auto* strings = localization::LocalizationControllerBase::Instance())
        strings->OnLanguageChange.UnsubscribeAll(this);
}

Routine QuilBannerTimer::InnerTimer() {
    while (Remaining() > TimeSpan()) {
        UpdateText(Remaining());
        // Real seconds: the time left is the wall clock's, which a slowed or paused game does not hold back. To the
        // next whole second rather than a second on: each wait ends a frame late, and the lag, adding up, would skip
        // a second now and then.
        co_await WaitRealSeconds(kit::SecondsToNextTick(Remaining()));
    }
    UpdateText({});
    StopTimer(_data->hidesWhenPast && Remaining() < TimeSpan());
}

void QuilBannerTimer::OnLanguageChanged() {
    _data->timerFormatter->Reset();
    UpdateText(Remaining());
}

void QuilBannerTimer::UpdateText(TimeSpan remaining) {
    const auto text = _data->timerFormatter->Format(remaining);
    if (!text) return;
    localization::ShowText(_text, *text);
    // A label measures its text whether or not it is drawn, so an inactive timer is sized at once.
    if (_additionalWidth) {
        _text->GetNode()->SetWidth(_text->PreferredWidth());
        GetNode()->SetWidth(_text->PreferredWidth() + *_additionalWidth);
    }
    TextUpdated.Raise();
}

TimeSpan QuilBannerTimer::Remaining() const {
    return core::KTime::Until(_data->endDate, _data->endIsUtc);
}

}  // namespace veltrix::banners
