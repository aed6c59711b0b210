/*
 * Turns the content's vertical offset into one factor that drives both scale and opacity, so the
 * two stay in step.
 */
#include "screens/win/layout/LevelPreviewScaler.h"

#include "engine/scene/Node.h"

namespace veltrix::screens {

namespace {

constexpr float kMinScale = 0.65f;
constexpr float kMinAlpha = 0.25f;
constexpr float kDownscaleOffsetMin = 130;
constexpr float kDownscaleOffsetMax = 230;

}  // namespace

void LevelPreviewScaler::OnScrollValueChanged(const ScrollView& scroll) {
    // Halfway, at y = 180, the change is 0.5, which gives a scale of 0.825 and an alpha of 0.625.
    const float change = InverseLerp(kDownscaleOffsetMin, kDownscaleOffsetMax, scroll.Content()->AnchoredPosition().y);
    GetNode()->SetLocalScale(Lerp(1.0f, kMinScale, change));
    GetNode()->GetOrAddComponent<CanvasGroup>()->SetAlpha(Lerp(1.0f, kMinAlpha, change));
}

}  // namespace veltrix::screens
