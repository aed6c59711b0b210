/*
 * Hides the stats bar's shadow and layout group, then on tablets shows them again and evens out
 * the two sides. The widths are read two frames later, once layout has run.
 */
#include "ui/kit/device/GameStatsBarTabletLayout.h"

#include "core/screen/ScreenUtils.h"
#include "engine/ui/layout/Fitters.h"

namespace veltrix::kit {

void GameStatsBarTabletLayout::Start() {
    parts.shadowImage->SetEnabled(false);
    parts.layoutGroup->SetEnabled(false);
    if (core::ScreenUtils::IsTablet()) StartRoutine(UseTabletLogics());
}

Routine GameStatsBarTabletLayout::UseTabletLogics() {
    parts.layoutGroup->SetEnabled(true);
    parts.shadowImage->SetEnabled(true);
    // The sides get their texts, and then their widths.
    co_await NextFrame();
    co_await NextFrame();
    Recalculate();
}

void GameStatsBarTabletLayout::Recalculate() {
    // With sides of 120 and 200 the difference is 80: the left space grows by 80, the right one
    // stays at the default, and each side with its space totals the same.
    const float difference = parts.rightSideRect->Width() - parts.leftSideRect->Width();
    parts.leftSpaceElement->SetMinWidth(kDefaultSpaceSize + std::max(difference, 0.0f));
    parts.rightSpaceElement->SetMinWidth(kDefaultSpaceSize + std::max(-difference, 0.0f));
    GetNode()->GetOrAddComponent<ContentSizeFitter>()->SetFit(Axis::Horizontal, SizeFit::PreferredSize);
}

void GameStatsBarTabletLayoutColored::Start() {
    // Hidden before the base runs, as the base may start the routine that shows it.
    if (background) background->SetActive(false);
    GameStatsBarTabletLayout::Start();
}

Routine GameStatsBarTabletLayoutColored::UseTabletLogics() {
    if (background) background->SetActive(true);
    co_await GameStatsBarTabletLayout::UseTabletLogics();
}

}  // namespace veltrix::kit
