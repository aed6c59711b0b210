/*
 * Switches a row's spawned page on or off, through the page's own animation if it has one and at
 * once if not; `InitAnimations` has to run after the page is spawned, because it looks the
 * animations up on the page's node.
 */
#include "screens/menu/me/MeWindowElementModel.h"

namespace veltrix::screens {

void MeWindowElementModel::InitAnimations() {
    if (!SpawnedContent) return;
    Node& page = *SpawnedContent->GetNode();
    ShowAnimation = page.GetComponent<ui::IShowAnimation>();
    HideAnimation = page.GetComponent<ui::IHideAnimation>();
}

void MeWindowElementModel::ShowContentWithAnimation(Action onComplete) {
    // The page must be spawned already.
    AbstractWindowContent& page = *SpawnedContent;
    const Action showLogic{&page, [&page] { page.ShowLogic(); }};
    if (ShowAnimation) return ShowAnimation->PlayShow(showLogic, std::move(onComplete));
    showLogic();
    if (onComplete) onComplete();
}

void MeWindowElementModel::HideContentWithAnimation(Action onComplete) {
    AbstractWindowContent& page = *SpawnedContent;
    const Action hideLogic{&page, [&page] { page.HideLogic(); }};
    if (HideAnimation) return HideAnimation->PlayHide(hideLogic, std::move(onComplete));
    hideLogic();
    if (onComplete) onComplete();
}

}  // namespace veltrix::screens
