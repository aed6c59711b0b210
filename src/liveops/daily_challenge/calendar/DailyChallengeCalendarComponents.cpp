#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/screen/ScreenUtils.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::daily_challenge {

void DailyChallengePopoverLayoutController::UpdateLayout() {
    if (!Content || !Text) return;
    // The label carries its own localized binding, which has filled it by now.
    const float width = Content->Width() - 2 * PaddingLeft;
    Node* text = Text->GetNode();
    text->SetSizeDelta({width, 0});
    const float height = Text->PreferredHeight();
    text->SetSizeDelta({width, height});
    // Our popover is a fixed-width box on a point anchor, where a width delta of 0 would be no width at all.
    Content->SetSizeDelta({Content->SizeDelta().x, height + 2 * PaddingTop});
}

void DailyChallengeAnimatedButton::UpdateLayout() {
    QuilAnimatedButton::UpdateLayout();
    // A localized label is filled as its key is set, so its preferred width is already that of the present text.
    if (Label* label = Text()) label->GetNode()->SetWidth(label->PreferredWidth());
}

void DailyChallengeResolutionDependedObject::ScaleElementsVertical() {
    _verticalScale = GetNode();
    const CanvasScaler* scaler = GetNode()->GetComponentInParent<CanvasScaler>();
    const Vec2 reference = scaler ? scaler->ReferenceResolution() : core::ScreenUtils::kPhoneReferenceResolution;
    const float scale = core::ScreenUtils::GetScaleForExpandMode(reference);
    if (scale > 0) _verticalScale->SetHeight(_verticalScale->Height() / scale);
}

void DailyChallengeCircleMeshEffect::ModifyMesh(UiMesh& mesh) {
    const int n = PointsCount;
    if (n % 4 != 0) return;
    const Graphic* graphic = GetGraphic();
    if (!graphic) return;
    const Rect rect = graphic->GetNode()->LocalRect();
    const float a = rect.width / 2;
    const float b = rect.height / 2;
    const float cx = rect.x + a;
    const float cy = rect.y + b;
    const float cap = rect.y + rect.height * VerticalMaximum;
    const auto colorAt = [&](float y) {
        const float f = rect.height > 0 ? std::clamp((y - rect.y) / rect.height, 0.0f, 1.0f) : 0.0f;
        return Color32(BottomColor + (TopColor - BottomColor) * f);
    };
    mesh.vertices.clear();
    mesh.indices.clear();
    std::vector<Vertex> list;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
    for (int i = 0; i <= n; i += 2) {
        if (i > 2) {
            const Vertex quad[4] = {list[i - 4], list[i - 3], list[i - 1], list[i - 2]};
            mesh.AddQuads(quad);
        }
        if (i == n) break;
        const float theta = step * static_cast<float>(i / 2);
        const float t = std::atan2(a * std::sin(theta), b * std::cos(theta));
        const float x = cx + a * std::cos(t);
        const float dy = b * std::sin(t);
        list.push_back({.position = {x, std::min(cy + dy, cap)}, .color = colorAt(cy + dy)});
        list.push_back({.position = {x, std::min(cy - dy, cap)}, .color = colorAt(cy - dy)});
    }
}

}  // namespace veltrix::daily_challenge
