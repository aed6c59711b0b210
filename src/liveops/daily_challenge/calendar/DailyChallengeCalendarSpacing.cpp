/*
 * Works out in plain arithmetic how a month's grid fits its card and how far apart its columns
 * stand, keeping no state between calls.
 */
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarSpacing.h"

#include <algorithm>

namespace veltrix::daily_challenge {

CalendarGridSpacing CalendarMonthSpacing(const DailyChallengeMonthContentLayoutSettings& settings, float cardHeight,
                                         float fixedHeight, int rows, float cellSize) {
    const auto rowCount = static_cast<float>(rows);
    // Seven default shares below the title plus one above: a card of 500 with 200 fixed and six
    // 34-high rows leaves 96, so each share is 12.
    const float shares = settings.TopPaddingMultiplier + 2 * settings.BottomPaddingsMultiplier +
                         settings.BetweenRowsMultiplier * (rowCount - 1);
    CalendarGridSpacing spacing{.cell = cellSize};
    spacing.rowSpace = (cardHeight - (fixedHeight + cellSize * rowCount)) / shares;
    spacing.top = settings.TopPaddingMultiplier * spacing.rowSpace;
    if (spacing.rowSpace >= settings.MinRowSpace && spacing.top >= settings.MinPaddings) return spacing;

    // A gap below zero would raise the title over the card's edge and the rows over one another.
    spacing.top = std::max(settings.MinPaddings, settings.TopPaddingMultiplier * settings.MinRowSpace);
    const float rest = shares - settings.TopPaddingMultiplier;
    spacing.rowSpace = (cardHeight - (fixedHeight + spacing.top + cellSize * rowCount)) / rest;
    if (spacing.rowSpace < settings.MinRowSpace) {
        spacing.rowSpace = settings.MinRowSpace;
        // Cells shrink last: at a height of 420, the top takes 8, the seven gaps 4 each, and the
        // cells drop from 34 to about 30.7.
        spacing.cell = (cardHeight - (fixedHeight + spacing.top + spacing.rowSpace * rest)) / rowCount;
    }
    return spacing;
}

float CalendarColumnStep(float width, float padding, float cellWidth, int columns) {
    const auto count = static_cast<float>(columns);
    // Needs at least two columns. Width 320, padding 20 and seven 34-wide cells give 42 / 6 + 34 =
    // 41.
    return (width - 2 * padding - cellWidth * count) / (count - 1) + cellWidth;
}

}  // namespace veltrix::daily_challenge
