#pragma once

#include <cstdint>

namespace veltrix::daily_challenge {

// Spelt as the analytics spell them.

/// What started a daily level.
enum class PlayClickSource : int32_t { action_sheet, banner, calendar, win_screen, lose_screen };

/// From where the calendar was opened.
enum class ShowCalendarPlacement : int32_t { banner, start_screen, game_screen, win_screen, awards, me };

}  // namespace veltrix::daily_challenge
