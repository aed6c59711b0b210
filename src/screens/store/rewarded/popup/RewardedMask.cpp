#include "screens/store/rewarded/popup/RewardedMask.h"

#include "screens/store/rewarded/RewardedKeys.h"
#include "themes/Themed.h"

namespace veltrix::screens {

ui::Element RewardedMask::Template() {
    return ui::View<RewardedMask>(&RewardedMask::Compose);
}

ui::Element RewardedMask::Compose() {
    const auto strip = [](const char* name, Ref<Node>& node) {
        return ui::Fill(ui::Themed(RewardedThemeColorsKey::rw_background_transparent))
            .Name(name)
            .IgnoreInput()
            .Into(node);
    };
    constexpr float kHoleRadius = 8;
    constexpr float kHoleRing = 2;
    ui::Element hole =
        ui::Panel({.color = ui::Themed(RewardedThemeColorsKey::rw_main), .radius = kHoleRadius, .stroke = kHoleRing})
            .Name("Hole")
            .IgnoreInput()
            .Into(_maskImagePart);
    // The hole is only for the eye: taps on it must not reach the window below.
    return ui::Element("Mask")
        .Add(strip("Top", _topPart), strip("Bottom", _bottomPart), strip("Left", _maskLeftPart),
             strip("Right", _maskRightPart), hole)
        .BlockInput();
}

void RewardedMask::UpdateMask(const Node* target) {
    // In fractions of the whole: the strips that sizes taken from the half-widths around the hole would give, and
    // they follow the whole when it resizes. Without a target the hole is a point on the bottom edge, which leaves no
    // seam.
    Vec2 low{0, 0};
    Vec2 high{0, 0};
    if (target) {
        const Node& full = *GetNode();
        const auto fraction = [&](Vec2 world) {
            return full.InverseTransformPoint(world) / full.Size() + full.Pivot();
        };
        const std::array<Vec2, 4> corners = target->WorldCorners();
        low = glm::min(fraction(corners[0]), fraction(corners[2]));
        high = glm::max(fraction(corners[0]), fraction(corners[2]));
    }
    _topPart->SetAnchors({0, high.y}, {1, 1});
    _bottomPart->SetAnchors({0, 0}, {1, low.y});
    _maskLeftPart->SetAnchors({0, low.y}, {low.x, high.y});
    _maskRightPart->SetAnchors({high.x, low.y}, {1, high.y});
    _maskImagePart->SetAnchors(low, high);
    for (Node* part : {_bottomPart, _maskLeftPart, _maskRightPart, _maskImagePart}) part->SetActive(target != nullptr);
}

}  // namespace veltrix::screens
