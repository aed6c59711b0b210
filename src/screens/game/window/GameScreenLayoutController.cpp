/*
 * Fits the game field container into the height that the navigation bar and the banner strip leave
 * free, and stacks the fade, the board and the emoji by sorting order. `UpdateLayout` sizes the
 * banner before it measures anything, since the banner's height is part of the sum. The error
 * effect is stretched afterwards, because its offset depends on where its parent has ended up.
 */
#include "screens/game/window/GameScreenLayoutController.h"

#include "engine/ui/canvas/Canvas.h"

namespace veltrix::screens {
namespace {

// Higher orders draw in front, so the fade covers the rest of the window but not the board or the
// emoji.
constexpr int kFadeOrder = 9;
constexpr int kGameFieldOrder = 10;
constexpr int kEmojiOrder = 11;

}  // namespace

void GameScreenLayoutController::AddOverSortingToTransform(Node& target, int sortingOrder) {
    auto* canvas = target.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

void GameScreenLayoutController::UpdateLayout() {
    parts.bannerArea->UpdateLayout();
    // Without a navigation bar the top takes 44 + 8 = 52; a tablet's banner takes 90 + 5 = 95
    // below, so content 1000 high leaves the field 853.
    const float top = (parts.navBar ? parts.navBar->GetPreferredHeight() : kDefaultNavBarHeight) + kNavBarSpacing;
    const float bottom = parts.bannerArea->GetHeight() + kMinBannerSpacing;
    parts.gameFieldContainer->SetAnchoredPosition({0, -top});
    parts.gameFieldContainer->SetHeight(parts.content->Height() - top - bottom);
    StretchErrorEffectToScreenTop();
    Layout::RebuildNow(parts.gameFieldContainer);
}

void GameScreenLayoutController::StretchErrorEffectToScreenTop() {
    Node* effect = parts.errorVfxRect;
    if (!effect) return;
    const Node& parent = *effect->Parent();
    // The root's top corner is brought into the parent's space, where the offset is measured.
    const float screenTop = parent.InverseTransformPoint(GetNode()->WorldCorners()[1]).y;
    // The anchor's height above the parent's pivot: anchor 1, pivot 0.5 and a height of 800 give
    // 400. If the screen's top is at 460, the offset becomes 60.
    const float anchorTop = (effect->AnchorMax().y - parent.Pivot().y) * parent.Height();
    effect->SetOffsetMax({effect->OffsetMax().x, screenTop - anchorTop});
}

void GameScreenLayoutController::SetFadeActive(bool isActive) {
    if (parts.screenFade) parts.screenFade->GetNode()->SetActive(isActive);
}

void GameScreenLayoutController::SetGameFieldOverlay() {
    AddOverSortingToTransform(*parts.gameField, kGameFieldOrder);
    AddOverSortingToTransform(*parts.emojiContainer, kEmojiOrder);
}

void GameScreenLayoutController::SetFadeOverlay() {
    AddOverSortingToTransform(*parts.screenFade->GetNode(), kFadeOrder);
}

std::vector<IGameWindowContentShow*> GameScreenLayoutController::AnimatedContent() const {
    return GetNode()->GetComponentsInChildren<IGameWindowContentShow>(true);
}

void GameScreenLayoutController::PrepareAnimatedContent() const {
    for (IGameWindowContentShow* element : AnimatedContent()) element->Prepare();
}

}  // namespace veltrix::screens
