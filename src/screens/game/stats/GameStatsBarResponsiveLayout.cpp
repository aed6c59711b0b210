/*
 * Picks the row's spacing and text size from its current width, whenever it is enabled or resized.
 */
#include "screens/game/stats/GameStatsBarResponsiveLayout.h"

#include "engine/ui/layout/LinearLayoutGroup.h"

namespace veltrix::screens {

void GameStatsBarResponsiveLayout::Awake() {
    for (Label* label : GetNode()->GetComponentsInChildren<Label>(true)) {
        // Sizes are recorded once, before any scaling, so repeated calls to Apply do not shrink
        // the text further.
        _scalableTexts.push_back({label, label->FontSize()});
    }
}

void GameStatsBarResponsiveLayout::OnRectSizeChanged() {
    if (IsActiveAndEnabled()) Apply();
}

void GameStatsBarResponsiveLayout::Apply() {
    auto* layoutGroup = GetNode()->GetComponent<HorizontalLayoutGroup>();
    const float width = GetNode()->Width();
    if (!layoutGroup || width <= 0) return;

    // A width of 440 gets a spacing of 24, 400 gets 16 and 360 gets 8.
    const float narrowerSpacing = width >= kMediumBreakpoint ? kMediumSpacing : kNarrowSpacing;
    layoutGroup->SetSpacing(width >= kWideBreakpoint ? kWideSpacing : narrowerSpacing);
    // At a width of 320, a 15 point text becomes 12.9.
    const float scale = width <= kSmallScreenMaxWidth ? kSmallScreenTextScale : 1;
    for (const ScalableText& text : _scalableTexts) {
        if (text.label) text.label->SetFontSize(text.baseSize * scale);
    }
}

}  // namespace veltrix::screens
