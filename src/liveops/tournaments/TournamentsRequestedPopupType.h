#pragma once

#include <cstdint>

namespace veltrix::tournaments {

/// The popups that the tournaments ask to put over a screen.
enum class TournamentsRequestedPopupType : int32_t { CalibrationPassed, EventEnded, Promo, GradualLaunchLocked };

}  // namespace veltrix::tournaments
