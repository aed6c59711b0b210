#include "liveops/postcard/PostcardEventAwards.h"

#include <fmt/format.h>

#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::postcard {

uint32_t PostcardEventAvatarsController::GetAvatarId(uint32_t value) const {
    const auto found = std::ranges::find(_list, value, &events::MasterConfigEventAvatar::value);
    return found == _list.end() ? 0 : found->avatarId;
}

std::optional<uint32_t> PostcardEventAvatarsController::SelectValue(std::optional<uint32_t> value) {
    if (!value) return std::nullopt;
    _currentValue = value;
    return GetAvatarId(*value);
}

namespace Onboarding = Constants::Analytics::Onboarding;

PostcardEventOnboarding::PostcardEventOnboarding(events::AnalyticsEventMeta meta, uint32_t value,
                                                 Callback<uint32_t> store,
                                                 std::function<platform::AnalyticsParams()> additions)
    : _meta(std::move(meta)), _value(value), _store(std::move(store)), _additions(std::move(additions)) {}

void PostcardEventOnboarding::BannerClick() {
    if (GeneralStep() == 0) SetGeneral(Onboarding::BannerWidgetPromoPopup, "1.1");
}

void PostcardEventOnboarding::WidgetClick() {
    if (GeneralStep() == 0) SetGeneral(Onboarding::BannerWidgetPromoPopup, "1.2");
}

void PostcardEventOnboarding::PromoPopupClick() {
    if (GeneralStep() == 0) SetGeneral(Onboarding::BannerWidgetPromoPopup, "1.3");
}

void PostcardEventOnboarding::OpenEventScreen() {
    if (GeneralStep() == Onboarding::BannerWidgetPromoPopup) {
        SetGeneral(Onboarding::GeScreen, "2");
    } else if (GeneralStep() == Onboarding::GameFinish) {
        SetGeneral(Onboarding::GeScreenAgain, "6");
    }
}

void PostcardEventOnboarding::OpenTutorial() {
    if (GeneralStep() == Onboarding::GeScreen) SetGeneral(Onboarding::Tutorial, "3");
}

void PostcardEventOnboarding::ChangeTutorialSlide(int32_t index) {
    if (index < 0 || GeneralStep() != Onboarding::Tutorial || TutorialStep() >= index + 1) return;
    const auto step = static_cast<uint8_t>(index + 1);
    SetTutorial(step, fmt::format("3.{}", step));
}

void PostcardEventOnboarding::LevelStarted() {
    if (GeneralStep() < Onboarding::GameStart) SetGeneral(Onboarding::GameStart, "4");
}

void PostcardEventOnboarding::LevelFinished() {
    if (GeneralStep() < Onboarding::GameFinish) SetGeneral(Onboarding::GameFinish, "5");
}

void PostcardEventOnboarding::SetGeneral(uint8_t step, const std::string& text) {
    _value = (_value & ~0xFFu) | step;
    Report(text);
}

void PostcardEventOnboarding::SetTutorial(uint8_t step, const std::string& text) {
    _value = (_value & ~0xFF0000u) | (uint32_t{step} << 16);
    Report(text);
}

void PostcardEventOnboarding::Report(const std::string& text) {
    // Stored before it is reported, so a report is never sent for a step that a restart would repeat.
    _store(_value);
    events::EventsCoreAnalytics::Onboarding(_meta, text, Onboarding::TotalSteps,
                                            _additions ? _additions() : platform::AnalyticsParams());
}

void PostcardEventBannerAnalytics::SendBannerShow() {
    PostcardAnalytics::OnBannerShown(_event, _bannerType);
}

}  // namespace veltrix::postcard
