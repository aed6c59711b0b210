#pragma once

#include "liveops/daily_challenge/calendar/DailyChallengeCalendarMonth.h"

namespace veltrix::daily_challenge {

/// How a month's grid of days fits its card, up and down.
struct CalendarGridSpacing {
    /// Above the title.
    float top = 0;
    /// Between two rows, and the unit of the paddings' multipliers below the grid.
    float rowSpace = 0;
    /// The side of a cell in the grid's height.
    float cell = 0;
};

/// The grid's spacing on a card of `cardHeight`, of which `fixedHeight` goes to the tab bar, the play button, the
/// title and header and the space after them, for `rows` rows of cells of `cellSize`. The free height is shared out
/// by the settings' multipliers. On a card too short for that (a landscape window), the title keeps its least padding
/// and the rows their least space, and the cells give way.
CalendarGridSpacing CalendarMonthSpacing(const DailyChallengeMonthContentLayoutSettings& settings, float cardHeight,
                                         float fixedHeight, int rows, float cellSize);

/// The distance from one column's start to the next, for `columns` of `cellWidth` spread over `width` less `padding`
/// at each side: the weekday names and the days under them share it.
float CalendarColumnStep(float width, float padding, float cellWidth, int columns);

}  // namespace veltrix::daily_challenge
