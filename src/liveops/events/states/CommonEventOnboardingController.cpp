#include "liveops/events/states/CommonEventOnboardingController.h"

#include <fmt/format.h>

namespace veltrix::events {

void CommonEventOnboardingController::OpenEventScreen() {
    if (GeneralStep() == 1) return MoveIf(true, 2);
    MoveIf(GeneralStep() == 5, 6);
}

void CommonEventOnboardingController::ChangeTutorialSlide(int32_t index) {
    if (GeneralStep() != 3 || int64_t(TutorialStep()) >= int64_t(index) + 1) return;
    const auto tutorial = static_cast<uint16_t>(index + 1);
    Set(GeneralStep(), tutorial, fmt::format("{}.{}", 3, tutorial));
}

void CommonEventOnboardingController::Click(uint16_t part) {
    if (GeneralStep() != 0) return;
    Set(1, TutorialStep(), _firstStep == FirstStep::Plain ? std::string("1") : fmt::format("1.{}", part));
}

void CommonEventOnboardingController::MoveIf(bool condition, uint16_t step) {
    if (condition) Set(step, TutorialStep(), std::to_string(step));
}

void CommonEventOnboardingController::Set(uint16_t general, uint16_t tutorial, const std::string& stepText) {
    // Stored before it is reported, so no report is sent for a step that a restart would take again. In bytes the
    // welcome byte is kept and the top byte, which no step uses, stays 0.
    _value = _packing == Packing::Bytes ? (_value & 0xFF00u) | (general & 0xFFu) | (uint32_t(tutorial & 0xFFu) << 16)
                                        : general + uint32_t(tutorial) * 65536;
    _onStepsUpdated(_value);
    EventsCoreAnalytics::Onboarding(_meta, stepText, kTotalSteps,
                                    _additions ? _additions() : platform::AnalyticsParams());
}

}  // namespace veltrix::events
