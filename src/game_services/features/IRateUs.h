#pragma once

#include <cstdint>

namespace veltrix::game_services {

/// A level was won or lost; a planned prompt was shown; the game showed a prompt of its own.
enum class RateEventType : int32_t { Success, Failure, ShowingRateUs, ShowingRateUsWithoutModule };

/// Spelt as the analytics spell them.
enum class RateUsPlacement : int32_t { core, dc, liveops, todaysgoals, custom_2, custom_3, filter };

/// What the game modes ask of rate-us.
class IRateUs {
public:
    virtual ~IRateUs() = default;

    virtual void RegisterEvent(RateEventType type) = 0;
    /// Decides whether to ask for a rating, and keeps the answer for `ShowRateDialog`.
    virtual bool NeedShowRateUs() = 0;
    /// Tells whether a dialog opened.
    virtual bool ShowRateDialog(RateUsPlacement placement) = 0;
};

}  // namespace veltrix::game_services
