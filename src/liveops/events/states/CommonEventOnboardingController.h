#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "liveops/events/EventsCoreAnalytics.h"

namespace veltrix::events {

/// The onboarding funnel of an event: banner tap, event screen, tutorial slides, first level. The event type stores
/// the packed progress that every change hands to `onStepsUpdated` and gives it back here.
class CommonEventOnboardingController {
public:
    static constexpr uint16_t kTotalSteps = 6;

    /// How a type stores the steps in its number: the general step in the low half and the tutorial step in the high
    /// half, or one byte each, lowest first: general, welcome (kept as it is), tutorial.
    enum class Packing : uint8_t { Halves, Bytes };
    /// How step 1 is reported: the event types say which tap reached it ("1.1" banner, "1.2" widget, "1.3" promo);
    /// the plain funnel says "1".
    enum class FirstStep : uint8_t { WithPart, Plain };

    /// `additions`, when given, are the event type's own parameters of each report.
    CommonEventOnboardingController(AnalyticsEventMeta meta, uint32_t value, Callback<uint32_t> onStepsUpdated,
                                    std::function<platform::AnalyticsParams()> additions = {},
                                    Packing packing = Packing::Halves, FirstStep firstStep = FirstStep::WithPart)
        : _meta(std::move(meta)),
          _onStepsUpdated(std::move(onStepsUpdated)),
          _additions(std::move(additions)),
          _value(value),
          _packing(packing),
          _firstStep(firstStep) {}

    /// The first click reaches step 1, reported with where it came from.
    void BannerClick() { Click(1); }
    void WidgetClick() { Click(2); }
    void PromoPopupClick() { Click(3); }
    void OpenEventScreen();
    void OpenTutorial() { MoveIf(GeneralStep() == 2, 3); }
    void ChangeTutorialSlide(int32_t index);
    void LevelStarted() { MoveIf(GeneralStep() < 4, 4); }
    void LevelFinished() { MoveIf(GeneralStep() < 5, 5); }

    uint32_t Value() const { return _value; }
    uint16_t GeneralStep() const {
        return static_cast<uint16_t>(_value & (_packing == Packing::Bytes ? 0xFF : 0xFFFF));
    }
    uint16_t TutorialStep() const {
        return static_cast<uint16_t>(_packing == Packing::Bytes ? (_value >> 16) & 0xFF : _value >> 16);
    }
    /// Only in bytes.
    uint8_t WelcomeStep() const { return _packing == Packing::Bytes ? static_cast<uint8_t>(_value >> 8) : 0; }

protected:
    void MoveIf(bool condition, uint16_t step);
    void Click(uint16_t part);
    void Set(uint16_t general, uint16_t tutorial, const std::string& stepText);

private:
    AnalyticsEventMeta _meta;
    Callback<uint32_t> _onStepsUpdated;
    std::function<platform::AnalyticsParams()> _additions;
    uint32_t _value;
    Packing _packing;
    FirstStep _firstStep;
};

}  // namespace veltrix::events
