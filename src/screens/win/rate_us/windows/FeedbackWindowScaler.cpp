/*
 * Fits the popup's width to its parent, then its height and the places of its parts to the room
 * and the measured title.
 */
#include "screens/win/rate_us/windows/FeedbackWindowScaler.h"

#include <algorithm>

namespace veltrix::screens {

void FeedbackWindowScaler::ConfigureWidth(const Node* parent) {
    width = parent ? std::min(maxWidth, parent->Width() - 2 * minWidthPadding) : maxWidth;
    if (parent) popup->SetWidth(width);
}

void FeedbackWindowScaler::ConfigureHeight(float parentHeight, float titleHeight) {
    // By default the small spacing starts below 296 + 2 * 16 = 328: a room of 300 gives a popup of
    // 268.
    const bool isSmall = parentHeight < minHeightDefault + 2 * minHeightPadding;
    const float beforeTitle = isSmall ? heightBeforeTitleSmall : heightBeforeTitle;
    const float bottom = isSmall ? bottomOffsetSmall : bottomOffset;

    height = std::min(maxHeight, parentHeight - 2 * minHeightPadding);
    popup->SetHeight(height);
    title->SetHeight(titleHeight);
    title->SetAnchoredPosition({0, -beforeTitle});
    // The bottom offset leaves a gap both under and over the buttons; the top one is negative
    // because it points down.
    inputField->SetOffsets({0, 2 * bottom + buttons->Height()}, {0, -(beforeTitle + titleHeight + heightAfterTitle)});
    buttons->SetAnchoredPosition({0, bottom});
}

}  // namespace veltrix::screens
