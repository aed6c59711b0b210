#include "screens/win/layout/WinScreenLayoutElementGamePreviewArea.h"

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Node.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"

namespace veltrix::screens {

LayoutSizes WinScreenLayoutElementGamePreviewArea::GetLayoutSizes(Axis axis) const {
    const auto* const safeArea = GetNode()->GetComponentInParent<ui::SafeAreaBase>();
    if (axis == Axis::Horizontal || !safeArea) return {};

    const Vec2 room = safeArea->GetNode()->Size();
    if (core::ScreenUtils::IsTablet()) {
        const float height = room.y * _settings.safeAreaHeightRatio;
        return {.min = height, .preferred = height};
    }
    const float wideness = InverseLerp(kSmallWidth, kDefaultWidth, room.x);
    return {.min = _settings.minHeightPhone,
            .preferred = Lerp(_settings.minHeightPhone, _settings.maxHeightPhone, wideness)};
}

}  // namespace veltrix::screens
