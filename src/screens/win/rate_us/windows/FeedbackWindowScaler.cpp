#include "screens/win/rate_us/windows/FeedbackWindowScaler.h"

#include <algorithm>

namespace veltrix::screens {

namespace {

constexpr float kMinWidthPadding = 16;
constexpr float kMaxWidth = 327;
constexpr float kMinHeightPadding = 16;
constexpr float kMaxHeight = 395;
constexpr float kMinHeightDefault = 296;
constexpr float kHeightBeforeTitle = 44;
constexpr float kHeightBeforeTitleSmall = 32;
constexpr float kHeightAfterTitle = 16;
constexpr float kBottomOffset = 24;
constexpr float kBottomOffsetSmall = 16;

}  // namespace

void FeedbackWindowScaler::ConfigureWidth(const Node* parent) {
    width = parent ? std::min(kMaxWidth, parent->Width() - 2 * kMinWidthPadding) : kMaxWidth;
    if (parent) popup->SetWidth(width);
}

void FeedbackWindowScaler::ConfigureHeight(float parentHeight, float titleHeight) {
    const bool isSmall = parentHeight < kMinHeightDefault + 2 * kMinHeightPadding;
    const float beforeTitle = isSmall ? kHeightBeforeTitleSmall : kHeightBeforeTitle;
    const float bottom = isSmall ? kBottomOffsetSmall : kBottomOffset;

    height = std::min(kMaxHeight, parentHeight - 2 * kMinHeightPadding);
    popup->SetHeight(height);
    title->SetHeight(titleHeight);
    title->SetAnchoredPosition({0, -beforeTitle});
    inputField->SetOffsets({0, 2 * bottom + buttons->Height()}, {0, -(beforeTitle + titleHeight + kHeightAfterTitle)});
    buttons->SetAnchoredPosition({0, bottom});
}

}  // namespace veltrix::screens
