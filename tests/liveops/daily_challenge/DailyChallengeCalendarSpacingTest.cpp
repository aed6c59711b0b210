/*
 * Checks how a calendar card's height is shared between the title's padding, the gaps between rows
 * and the cells, and how a card's width is shared between columns. The expected values are worked
 * out by hand, and each height case is also added up again to prove that the parts fill the card.
 */
#include <gtest/gtest.h>

#include "liveops/daily_challenge/calendar/DailyChallengeCalendarSpacing.h"

namespace veltrix::daily_challenge {
namespace {

constexpr float kFixed = 200;
constexpr int kRows = 6;
constexpr float kCell = 40;

// However short the card, the grid and its spaces fill it to the unit, and no space falls below its least.
TEST(DailyChallengeCalendarSpacing, TheGridFillsItsCardAndTheCellsGiveWayOnlyWhenTheLeastSpacesLeaveNoRoom) {
    const DailyChallengeMonthContentLayoutSettings settings;
    // At 600 the free height is 600 - 200 - 240 = 160, in eight shares of 20: one for the title,
    // five between rows, two below. At 488 a share would be 6, so the title takes its least, 8,
    // and 40 is left for seven. At 460 the gaps are held at 4 and the cells shrink to (260 - 8 -
    // 28) / 6.
    const struct {
        const char* what;
        float card;
        CalendarGridSpacing expected;
    } kCases[] = {
        {"roomy: the free height shared by the multipliers", 600, {.top = 20, .rowSpace = 20, .cell = kCell}},
        {"the title's padding would be under its least", 488, {.top = 8, .rowSpace = 40.0f / 7, .cell = kCell}},
        {"the rows' space would be under its least", 460, {.top = 8, .rowSpace = 4, .cell = 224.0f / 6}},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.what);
        const CalendarGridSpacing spacing = CalendarMonthSpacing(settings, each.card, kFixed, kRows, kCell);
        EXPECT_FLOAT_EQ(spacing.top, each.expected.top);
        EXPECT_FLOAT_EQ(spacing.rowSpace, each.expected.rowSpace);
        EXPECT_FLOAT_EQ(spacing.cell, each.expected.cell);
        const float filled = kFixed + spacing.top + kRows * spacing.cell +
                             (kRows - 1 + 2 * settings.BottomPaddingsMultiplier) * spacing.rowSpace;
        EXPECT_NEAR(filled, each.card, 1e-3f);
    }

    // The multipliers weigh the shares: a title of two shares over rows of one.
    const CalendarGridSpacing weighted = CalendarMonthSpacing({.TopPaddingMultiplier = 2}, 600, kFixed, kRows, kCell);
    // Two shares for the title and seven for the rows make nine.
    EXPECT_FLOAT_EQ(weighted.rowSpace, 160.0f / 9);
    EXPECT_FLOAT_EQ(weighted.top, 2 * weighted.rowSpace);
}

TEST(DailyChallengeCalendarSpacing, ColumnsSpanTheWidthBetweenTheirPaddings) {
    for (const float width : {350.0f, 280.0f, 900.0f}) {
        const float step = CalendarColumnStep(width, 10, 40, 7);
        EXPECT_FLOAT_EQ(10 + 6 * step + 40, width - 10) << width;
    }
    EXPECT_FLOAT_EQ(CalendarColumnStep(300, 0, 100, 3), 100) << "cells edge to edge";
}

}  // namespace
}  // namespace veltrix::daily_challenge
