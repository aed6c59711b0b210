/*
 * Answers the layout's request for the row's height from the size of the safe area, less the room
 * given up.
 */
#include "screens/win/layout/WinScreenLayoutElementGamePreviewArea.h"

#include <algorithm>
#include <utility>

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Node.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"

namespace veltrix::screens {

LayoutSizes WinScreenLayoutElementGamePreviewArea::GetLayoutSizes(Axis axis) const {
    const auto* const safeArea = GetNode()->GetComponentInParent<ui::SafeAreaBase>();
    if (axis == Axis::Horizontal || !safeArea) return {};

    // The safe area's width, read on every pass: it is the room that the row really has, and it follows a rotation.
    const Vec2 room = safeArea->GetNode()->Size();
    const float wideness = InverseLerp(kSmallWidth, kDefaultWidth, room.x);
    // With the default settings a phone 353 wide is 0.6 of the way from 320 to 375, so its row is
    // 198 high.
    const float height = core::ScreenUtils::IsTablet()
                             ? room.y * _settings.safeAreaHeightRatio
                             : Lerp(_settings.minHeightPhone, _settings.maxHeightPhone, wideness);
    // Where a tablet's share is below the phone's least, the share itself is the floor, so giving
    // room never raises the row.
    const float least = std::min(height, _settings.minHeightPhone);
    // From a height of 198, giving 10 leaves 188, while giving 30 stops at 180.
    const float given = std::max(least, height - _roomGiven);
    return {.min = core::ScreenUtils::IsTablet() ? given : least, .preferred = given};
}

float WinScreenLayoutElementGamePreviewArea::MeasureAtFullHeight(const std::function<float()>& measure) {
    // GetLayoutSizes reads this field, so a measurement that goes through it sees the full height
    // until the value is put back.
    const float given = std::exchange(_roomGiven, 0.0f);
    const float measured = measure();
    _roomGiven = given;
    return measured;
}

}  // namespace veltrix::screens
