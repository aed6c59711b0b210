/*
 * Sizes the result screen's flexible gaps: the tablet gap takes a share of the safe area, once
 * SetSafeArea and Init have run and UpdateHeight is called, and the other element switches between
 * two layouts by whether there are widgets.
 */
#include "liveops/daily_challenge/result/DailyChallengeResultLayout.h"

#include "core/screen/ScreenUtils.h"

namespace veltrix::daily_challenge {

void DailyChallengeWinScreenDynamicEmptySpace::UpdateHeight() {
    if (!core::ScreenUtils::IsTablet() || !_safeArea) return;
    if (!_hasWidgets && !_useDynamicForNoWidgetsLayout) return;
    if (auto* element = GetNode()->GetComponent<LayoutElement>()) {
        // A share of 0.06 of a safe area 1000 high gives 60.
        element->SetPreferredHeight(_safeArea->Height() * _share.Value());
    }
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::SetHasWidgets(bool hasWidgets) {
    _hasWidgets = hasWidgets;
    UpdateLayout();
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::UpdateLayout() {
    auto* element = GetNode()->GetOrAddComponent<LayoutElement>();
    (_hasWidgets ? _hasWidgetsLayout : _noWidgetsLayout).Apply(*element);
}

}  // namespace veltrix::daily_challenge
